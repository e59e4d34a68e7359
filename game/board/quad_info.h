#pragma once

#include "engine/math/vector2_int.h"
#include "lib/serialisation/base_obj_spawn_info.h"

// The record of one cell: its column and row in its container's grid (column 0 is the leftmost,
// row 0 the bottom one).
struct QuadInfo : Wyx::Plugin::BaseObjSpawnInfo {
    engine::Vector2Int MapPos{0, 0};

    template <class V>
    void Visit(V& v) {
        BaseObjSpawnInfo::Visit(v);
        v("MapPos", MapPos);
    }
};
