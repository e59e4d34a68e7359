#pragma once

#include "engine/math/vector2_int.h"
#include "game/blocks/quad_grid.h"
#include "game/board/quad.h"

// The board's grid as the shared rules (reach_and_drop.h) see it, read from the board's own
// components: a cell is a board cell of the grid, free while no block cell rests on it.
class BoardView {
  public:
    explicit BoardView(const QuadGrid& grid) : grid_(grid) {}

    bool IsCell(engine::Vector2Int p) const { return static_cast<bool>(grid_.At(p.x, p.y)); }
    bool IsFree(engine::Vector2Int p) const {
        Quad* quad = grid_.At(p.x, p.y).get();
        IQuadMap* cell = quad ? quad->quadBase() : nullptr;
        return cell && cell->IsEmpty();
    }

  private:
    const QuadGrid& grid_;
};
