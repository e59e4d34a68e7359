#pragma once

#include <memory>
#include <optional>

#include "engine/render/material.h"
#include "engine/resources/data_asset.h"

// The definition of one content id (a kind of coffee): the materials that show it on a cup's
// contents, on an exit gate and on a customer waiting for it. A data asset of
// "Scriptable/Inside":
//   {"type": "ScriptableObjjInside", "id": 2, "materialInside": "Materials/Coffee2Cup",
//    "materialBorder": "Materials/Coffee2Gate", "MaterialStick": "Materials/Coffee2Stick"}
struct ScriptableObjjInside {
    static constexpr const char* kAssetType = "ScriptableObjjInside";

    int id = 0;
    std::shared_ptr<engine::Material> materialInside;
    std::shared_ptr<engine::Material> materialBorder;
    std::shared_ptr<engine::Material> MaterialStick;

    // The definition held by `asset`, or none (after one error line naming the file) when the
    // asset is of another type, has no integer id, or names a material that does not load.
    static std::optional<ScriptableObjjInside> FromData(const engine::DataAsset& asset);
};
