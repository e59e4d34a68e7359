#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/math/vector2_int.h"
#include "game/blocks/reach_and_drop.h"
#include "game/board/gate_out.h"

namespace solver {

// What never changes while a level is played: which grid positions hold board cells and the
// gates of each, in authoring order.
struct BoardLayout {
    int columns = 0, rows = 0;
    std::vector<bool> cells;                  // column-major: column * rows + row
    std::vector<std::vector<GateOut>> gates;  // the same layout

    BoardLayout() = default;
    BoardLayout(int columns, int rows);

    bool Contains(engine::Vector2Int p) const {
        return p.x >= 0 && p.y >= 0 && p.x < columns && p.y < rows;
    }
    std::size_t Index(engine::Vector2Int p) const {
        return static_cast<std::size_t>(p.x) * static_cast<std::size_t>(rows) +
               static_cast<std::size_t>(p.y);
    }
    bool IsCell(engine::Vector2Int p) const { return Contains(p) && cells[Index(p)]; }
    std::span<const GateOut> GatesAt(engine::Vector2Int p) const {
        return IsCell(p) ? std::span<const GateOut>(gates[Index(p)]) : std::span<const GateOut>{};
    }
    // The gate a cup of `id` standing at `p` leaves through, or null.
    const GateOut* OpenGate(engine::Vector2Int p, int id) const {
        return reach::OpenGateAt(*this, GatesAt(p), p, id);
    }
};

struct BlockCell {
    engine::Vector2Int offset;  // from the block's first cell
    int id = 0;                 // content id of its cup
    bool delivered = false;     // its cup has left
};

// A block as it stands: where its first cell is, its cells, and whether it has left the board
// (all its cups out).
struct BlockState {
    engine::Vector2Int at;
    std::vector<BlockCell> cells;
    bool gone = false;
};

// One drop: block `block` (its index in the state) let go with its first cell at `to`.
struct Drop {
    int block = 0;
    engine::Vector2Int from, to;
};

// A board as a plain value: the layout and every block.
struct BoardState {
    std::shared_ptr<const BoardLayout> layout;
    std::vector<BlockState> blocks;

    bool Cleared() const;
    int CupsLeft() const;
};

// The board seen by one held block of `state`: every cell that another block (not gone)
// covers is taken.
class HeldView {
  public:
    HeldView(const BoardState& state, std::size_t held);
    bool IsCell(engine::Vector2Int p) const { return layout_.IsCell(p); }
    bool IsFree(engine::Vector2Int p) const { return !taken_[layout_.Index(p)]; }

  private:
    const BoardLayout& layout_;
    std::vector<bool> taken_;
};

// The board with no block on it (what a block reaches on its own).
struct EmptyBoardView {
    const BoardLayout& layout;
    bool IsCell(engine::Vector2Int p) const { return layout.IsCell(p); }
    bool IsFree(engine::Vector2Int) const { return true; }
};

// "(column, row)", as the level tool names cells.
std::string CellText(engine::Vector2Int p);

// The offsets of a block's cells, first cell first.
std::vector<engine::Vector2Int> Offsets(const BlockState& block);

// Every position block `block` can be let go at, each with where it was reached from
// (reach::ReachFrom): its own position first.
std::vector<reach::Reached> Reach(const BoardState& state, std::size_t block);

// The positions block `block` walks through to `to`, one cell step at a time, from where it
// stands; empty when it cannot get there.
std::vector<engine::Vector2Int> WalkTo(const BoardState& state, std::size_t block,
                                       engine::Vector2Int to);

// The cups block `block` sends out when let go with its first cell at `to`: its cells that
// have not delivered and stand on an open gate of their content id, as a bit per cell.
unsigned DeliveredAt(const BoardState& state, std::size_t block, engine::Vector2Int to);

// The board after `drop`; none when the block is gone or `to` is out of its reach.
std::optional<BoardState> NextState(const BoardState& state, const Drop& drop);

}  // namespace solver
