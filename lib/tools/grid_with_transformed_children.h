#pragma once

#include "engine/core/component.h"
#include "engine/math/vector2.h"

namespace lib::tuvo {

// Lays its children out on a grid centred on itself in the x–z plane, columns first: when it
// starts, whenever it is enabled, and every frame.
class GridWithTransformedChildren : public engine::Component {
    ENGINE_COMPONENT(GridWithTransformedChildren)
  public:
    engine::Vector2 gridSize{2.0f, 2.0f};  // columns, rows
    float spacing = 2.0f;

    void ArrangeChildren();

    void Serialize(engine::Fields& f) override;

  protected:
    void Start() override { ArrangeChildren(); }
    void OnEnable() override { ArrangeChildren(); }
    void Update() override { ArrangeChildren(); }
};

}  // namespace lib::tuvo
