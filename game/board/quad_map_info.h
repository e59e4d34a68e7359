#pragma once

#include <vector>

#include "game/board/gate_out.h"
#include "game/board/quad_info.h"

// The record of a board cell: its gates in authoring order. A gate counts only while its side
// lies on the rim of the board.
struct QuadMapInfo : QuadInfo {
    std::vector<GateOut> lGateOut;

    template <class V>
    void Visit(V& v) {
        QuadInfo::Visit(v);
        v("lGateOut", lGateOut);
    }
};
