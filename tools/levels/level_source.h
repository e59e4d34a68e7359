#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector2_int.h"
#include "game/board/gate_out.h"
#include "game/solver/board_state.h"

namespace tools::levels {

// A level as its author writes it (levels/<n>.level): the board as a small grid of cells and
// holes with the blocks drawn on it by letter, the gates, and the cups of every block.
//
//     # Level 2: a block in the way
//     board
//       . . a
//       b . a
//       . . .
//     gates
//       0 0 left 1       # column row side colour (row 0 is the grid's last line)
//     blocks
//       a 0 0            # the cup colour of each cell, in reading order
//       b 1
//
// In the grid '.' is a board cell, '-' a hole, a letter a board cell with that block's cell on
// it; blanks between cells are optional. Sides are top, bottom, left and right; a colour is a
// content id. '#' starts a comment.
struct SourceGate {
    engine::Vector2Int at;  // column, row
    GateOut gate;
};
struct SourceBlock {
    char letter = 'a';
    std::vector<engine::Vector2Int> cells;  // in reading order: top row first, left to right
    std::vector<int> cups;                  // the same order
};
struct LevelSource {
    std::string comment;  // the leading comment lines, without '#'
    int columns = 0, rows = 0;
    std::vector<bool> cells;  // column-major: column * rows + row
    std::vector<SourceGate> gates;
    std::vector<SourceBlock> blocks;

    bool IsCell(engine::Vector2Int p) const {
        return p.x >= 0 && p.y >= 0 && p.x < columns && p.y < rows &&
               cells[static_cast<std::size_t>(p.x) * rows + p.y];
    }
};

// The largest grid a source may have.
constexpr int kMaxSourceSide = 64;

// The letters that name blocks, in the order they are given out.
constexpr std::string_view kBlockLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Reading order of cells in the grid as written: top row first, then left to right.
constexpr bool ReadingOrder(engine::Vector2Int a, engine::Vector2Int b) {
    return a.y != b.y ? a.y > b.y : a.x < b.x;
}

struct SourceRead {
    std::optional<LevelSource> level;
    std::vector<std::string> problems;  // "line N: ..." each
};
SourceRead ParseLevelSource(std::string_view text);

// The source text of `level`, which ParseLevelSource reads back as it is.
std::string WriteLevelSource(const LevelSource& level);

// The level's object list, the records the game reads: the board (column by column, rows
// from the bottom) and then every block in the order of the blocks section.
nlohmann::ordered_json ObjectListOf(const LevelSource& level);

// The source of a board state (blocks still in play, lettered in order); none when it has
// more blocks than letters or a side over kMaxSourceSide.
std::optional<LevelSource> SourceOfState(const solver::BoardState& state, std::string comment);

}  // namespace tools::levels
