#pragma once

#include <optional>

#include "engine/resources/data_asset.h"
#include "game/blocks/part_drag_shape_info.h"

// The definition of one block shape. A data asset of "Scriptable/Data Shape":
//   {"type": "ScriptableObjShape", "_shapeInfo": {"Id": 3, "LPointShape": [{"x":0,"y":0,"z":0}]}}
struct ScriptableObjShape {
    static constexpr const char* kAssetType = "ScriptableObjShape";

    PartDragShapeInfo _shapeInfo;

    // The definition held by `asset`, or none (after one error line naming the file) when the
    // asset is of another type or carries no shape record.
    static std::optional<ScriptableObjShape> FromData(const engine::DataAsset& asset);
};
