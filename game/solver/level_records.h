#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/vector2_int.h"
#include "engine/math/vector3.h"
#include "game/board/gate_out.h"
#include "game/solver/board_state.h"

namespace solver {

// A level's object list read as the game reads it, without building a scene: the records of
// the board and of every block, and where each of their cells stands in the world (the level
// controller's space). Nothing here needs the engine's objects.
struct LevelRecords {
    struct BoardCell {
        engine::Vector2Int mapPos;
        engine::Vector3 world;
        std::vector<GateOut> gates;
    };
    struct BlockCell {
        engine::Vector3 world;
        int id = 0;  // the block record's content for this cell where it lists one
    };
    struct Block {
        std::size_t entry = 0;  // its index in the object list
        std::vector<BlockCell> cells;
    };

    std::vector<std::string> templates;  // every template named, entries and cells, in order
    int boards = 0;                      // board entries (the first one is read)
    engine::Vector2Int mapSize;
    std::vector<BoardCell> board;
    std::vector<Block> blocks;
    std::vector<std::string> problems;  // what could not be read, one line each
};

// Reads an object list (the decrypted text of a level, parsed). Entries that are no object
// entry, and cell lists that do not parse, are problems; everything else is read.
LevelRecords ReadLevelRecords(const nlohmann::ordered_json& objectList);

// The board state of a level as it starts, with one line per reason it cannot be played as
// written: a board cell outside the board's size or sharing its position, a block cell over
// no board cell, two block cells on one board cell, no board.
struct LevelState {
    std::optional<BoardState> state;
    std::vector<std::string> problems;
};
LevelState StateOfRecords(const LevelRecords& records);

}  // namespace solver
