#pragma once

#include <optional>
#include <set>
#include <vector>

#include "engine/math/vector2_int.h"

namespace cupslide {

// A level reduced to what a drop depends on: which grid positions hold board cells, which
// content ids each cell's open gates take, and the blocks still in play.
struct SolverBoard {
    int columns = 0, rows = 0;
    std::vector<bool> present;           // column-major: column * rows + row
    std::vector<std::set<int>> gateIds;  // the same layout
    bool Has(int x, int y) const {
        return x >= 0 && y >= 0 && x < columns && y < rows && present[x * rows + y];
    }
    const std::set<int>& Gates(int x, int y) const { return gateIds[x * rows + y]; }
};

struct SolverBlock {
    engine::Vector2Int at;  // where its first cell stands
    struct Cell {
        engine::Vector2Int offset;  // from the first cell
        int id;
        bool delivered;
    };
    std::vector<Cell> cells;
};

// The first drop of a shortest way to clear the level (counted in drops that send cups out): which
// block, and the grid positions its first cell walks through (from where it stands to where it is
// let go), one cell at a time.
struct SolverMove {
    int block;
    std::vector<engine::Vector2Int> path;
};

// Searches the drops that send at least one cup out, breadth first: a block slides to any position
// it reaches over free board cells, and every cell of it that then stands on an open gate of its
// content id sends its cup out; a block whose cups are all out leaves the board. None when no
// sequence clears the level within `maxStates` positions searched.
std::optional<SolverMove> FirstMoveToClear(const SolverBoard& board,
                                           const std::vector<SolverBlock>& blocks,
                                           std::size_t maxStates = 500000);

}  // namespace cupslide
