#pragma once

#include "game/board/type_dir_quad.h"

// An exit gate: the side of a board cell it lies on and the content id of the cups it accepts.
struct GateOut {
    TypeDirQuad Type = TypeDirQuad::Top;
    int idType = 0;

    template <class V>
    void Visit(V& v) {
        v("Type", Type);
        v("idType", idType);
    }
};
