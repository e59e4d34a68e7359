#pragma once

#include "engine/core/component.h"

// Stands the customers' counter beyond the far side (+z) of the level's board, over its middle,
// once the level's objects exist: boards differ in size, and the counter should neither cover
// a big one nor leave a gap above a small one. It moves the whole queue with it and updates the
// queue's stand points. Nothing moves when the level has no board.
class CounterPlacement : public engine::Component {
    ENGINE_COMPONENT(CounterPlacement)
  public:
    // World units between the board's far edge and the counter's middle: room for the gates
    // on that side and the cups that jump out through them.
    float _distanceFromBoard = 2.6f;

    void Serialize(engine::Fields& f) override;

  protected:
    void Start() override;
};
