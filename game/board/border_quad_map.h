#pragma once

#include "engine/core/ref.h"
#include "game/board/border_quad.h"

class ColorMaterial;

// One side of a board cell: the plain rim, or an exit gate in the colour of its content id.
class BorderQuadMap : public BorderQuad {
    ENGINE_COMPONENT(BorderQuadMap)
  public:
    // The plain look when `isDf`, otherwise the gate look coloured for content id `id`; the
    // piece is shown only when `active`.
    void Init(int id, bool isDf, bool active) override;

    void Serialize(engine::Fields& f) override;

  private:
    engine::Ref<ColorMaterial> _colorMaterial;
    engine::Ref<engine::GameObject> _borderMain;
    engine::Ref<engine::GameObject> _borderGate;
};
