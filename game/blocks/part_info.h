#pragma once

#include <string>

#include "engine/math/vector2_int.h"
#include "lib/serialisation/base_obj_spawn_info.h"

// The record of a cell container: its cells as an object list text, the size of its grid and
// the distance between cell centres used when a fresh rectangle is laid out.
struct PartInfo : Wyx::Plugin::BaseObjSpawnInfo {
    std::string sAllQuadInfo;
    engine::Vector2Int MapSize{0, 0};
    float Spacing = 0.0f;

    template <class V>
    void Visit(V& v) {
        BaseObjSpawnInfo::Visit(v);
        v("sAllQuadInfo", sAllQuadInfo);
        v("MapSize", MapSize);
        v("Spacing", Spacing);
    }
};
