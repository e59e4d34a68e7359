#pragma once

#include <vector>

#include "game/blocks/part_info.h"
#include "game/blocks/quad_drag_info.h"

// The record of a block: its shape id and the content of each of its cells, in cell order.
struct PartDragInfo : PartInfo {
    int IdShape = 0;
    std::vector<QuadDragInfo> LQuadDragInfos;

    template <class V>
    void Visit(V& v) {
        PartInfo::Visit(v);
        v("IdShape", IdShape);
        v("LQuadDragInfos", LQuadDragInfos);
    }
};
