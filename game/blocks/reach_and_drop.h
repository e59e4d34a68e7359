#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/math/vector2_int.h"
#include "game/board/gate_out.h"
#include "game/board/type_dir_quad.h"

// The two rules every drop rests on, in one copy: how far a block slides and which of its cups
// leave when it is let go. The blocks' sliding and delivery (PartDrag, QuadDrag, QuadMap) and
// the solver (game/solver) both call these, each over its own view of the board's grid.
//
// A board view answers, by grid position (column, row):
//   bool IsCell(engine::Vector2Int) const   a board cell stands there
//   bool IsFree(engine::Vector2Int) const   no resting block covers it (asked of cells only)
namespace reach {

// The grid step towards side `side`; zero for the diagonal sides, which no rule uses.
constexpr engine::Vector2Int StepOf(TypeDirQuad side) {
    switch (side) {
        case TypeDirQuad::Top:
            return {0, 1};
        case TypeDirQuad::Bottom:
            return {0, -1};
        case TypeDirQuad::Left:
            return {-1, 0};
        case TypeDirQuad::Right:
            return {1, 0};
        default:
            return {0, 0};
    }
}

constexpr TypeDirQuad kSides[4] = {TypeDirQuad::Top, TypeDirQuad::Bottom, TypeDirQuad::Left,
                                   TypeDirQuad::Right};

// A held block's cell may move onto `p`: a board cell stands there and nothing rests on it.
template <class Board>
bool CanEnter(const Board& board, engine::Vector2Int p) {
    return board.IsCell(p) && board.IsFree(p);
}

// The gate a cup of content `id` leaves through: the first of `gates`, in authoring order,
// that takes `id` and lies on a side with no neighbouring board cell (`hasNeighbour(side)`).
// Null when there is none.
template <class HasNeighbour>
const GateOut* OpenGate(std::span<const GateOut> gates, int id, HasNeighbour&& hasNeighbour) {
    for (const GateOut& gate : gates)
        if (gate.idType == id && !hasNeighbour(gate.Type)) return &gate;
    return nullptr;
}

// The same for the board cell at `p` of a board view.
template <class Board>
const GateOut* OpenGateAt(const Board& board, std::span<const GateOut> gates, engine::Vector2Int p,
                          int id) {
    return OpenGate(gates, id, [&](TypeDirQuad side) { return board.IsCell(p + StepOf(side)); });
}

// A block whose cells stand at `at + offsets[k]` fits there.
template <class Board>
bool FitsAt(const Board& board, std::span<const engine::Vector2Int> offsets,
            engine::Vector2Int at) {
    for (const engine::Vector2Int& o : offsets)
        if (!CanEnter(board, at + o)) return false;
    return true;
}

// Every position a held block's first cell reaches from `start` by whole cell steps over free
// board cells (the sliding rule lets it go one step exactly when every cell of it may enter
// the cell ahead), each with the position it was first reached from; `start` comes first and
// is its own predecessor. Breadth first, so following predecessors gives a shortest walk.
struct Reached {
    engine::Vector2Int at;
    std::size_t from;  // index into the list
};
template <class Board>
std::vector<Reached> ReachFrom(const Board& board, std::span<const engine::Vector2Int> offsets,
                               engine::Vector2Int start, int columns, int rows) {
    std::vector<Reached> out{{start, 0}};
    std::vector<bool> seen(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
    const auto mark = [&](engine::Vector2Int p) {
        if (p.x < 0 || p.y < 0 || p.x >= columns || p.y >= rows) return true;  // off the grid
        const std::size_t i = static_cast<std::size_t>(p.x) * rows + static_cast<std::size_t>(p.y);
        const bool was = seen[i];
        seen[i] = true;
        return was;
    };
    mark(start);
    for (std::size_t i = 0; i < out.size(); ++i)
        for (TypeDirQuad side : kSides) {
            const engine::Vector2Int next = out[i].at + StepOf(side);
            if (!FitsAt(board, offsets, next) || mark(next)) continue;
            out.push_back({next, i});
        }
    return out;
}

}  // namespace reach
