#pragma once

#include "game/board/quad_info.h"

// The record of a block cell: the content id of its cup, which is also the cup look shown.
struct QuadDragInfo : QuadInfo {
    int IdInside = 0;

    template <class V>
    void Visit(V& v) {
        QuadInfo::Visit(v);
        v("IdInside", IdInside);
    }
};
