#pragma once

#include <vector>

#include "engine/math/vector3.h"

// The outline of a block shape, held by a shape definition.
struct PartDragShapeInfo {
    int Id = 0;
    std::vector<engine::Vector3> LPointShape;

    template <class V>
    void Visit(V& v) {
        v("Id", Id);
        v("LPointShape", LPointShape);
    }
};
