#pragma once

#include "engine/core/component.h"

// One side piece of a cell. Board cells and block cells draw their sides differently; the base
// piece draws nothing.
class BorderQuad : public engine::Component {
    ENGINE_COMPONENT(BorderQuad)
  public:
    // Sets the piece up: `id` a content id, `isDf` the plain look rather than a gate, `active`
    // whether the piece is wanted at all.
    virtual void Init(int id, bool isDf, bool active);
    // Shows or hides the piece's two end parts.
    virtual void ActiveOtherBorder(bool active1, bool active2);
};
