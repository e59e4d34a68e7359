#pragma once

#include "engine/core/ref.h"
#include "game/board/border_quad.h"

// One side of a block cell: the outer edge where the block ends, the inner seam where the cell
// joins a neighbour of the same block, and two end parts that the cell turns on at its corners.
class BorderQuadDrag : public BorderQuad {
    ENGINE_COMPONENT(BorderQuadDrag)
  public:
    // Shows the edge when `active`, the seam otherwise; the piece itself stays shown.
    void Init(int id, bool isDf, bool active) override;
    void ActiveOtherBorder(bool active1, bool active2) override;

    void Serialize(engine::Fields& f) override;

  private:
    engine::Ref<engine::GameObject> _border;
    engine::Ref<engine::GameObject> _otherBorder;
    engine::Ref<engine::GameObject> _otherBorder1;
    engine::Ref<engine::GameObject> _otherBorder2;
};
