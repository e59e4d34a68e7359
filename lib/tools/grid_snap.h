#pragma once

#include "engine/core/component.h"

namespace lib::tuvo::SnapSystem {

// Snaps its object onto a grid of `gridSize`.
class GridSnap : public engine::Component {
    ENGINE_COMPONENT(GridSnap)
  public:
    float gridSize = 1.0f;

    // Every world coordinate to the nearest multiple of gridSize, halves to the even one.
    void SnapToGrid();

    void Serialize(engine::Fields& f) override;
};

}  // namespace lib::tuvo::SnapSystem
