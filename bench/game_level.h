#pragma once

// Levels of the game's own templates built from records, for the benchmarks that need a real
// board with blocks on it (dragging, tearing a level down).
#include <vector>

#include "engine/core/transform.h"
#include "engine/math/vector2_int.h"
#include "game/blocks/part_drag.h"
#include "game/blocks/part_drag_info.h"
#include "game/blocks/part_select_info.h"
#include "game/board/quad_map_info.h"
#include "lib/serialisation/obj_spawn_from_json.h"
#include "lib/serialisation/record_json.h"

namespace game_level {

using Json = nlohmann::ordered_json;

inline Json Entry(const Json& record) {
    return Json::array({{{"Info0", record}}});
}

inline Json Board(int side) {
    auto cells = Json::array();
    for (int x = 0; x < side; ++x)
        for (int y = 0; y < side; ++y) {
            QuadMapInfo cell;
            cell.nameId = "QuadMap";
            cell.Position = {static_cast<float>(x), 0.0f, static_cast<float>(y)};
            cell.MapPos = {x, y};
            cells.push_back(Entry(Wyx::Json::RecordToJson(cell)));
        }
    PartSelectInfo board;
    board.nameId = "PartSelect";
    board.sAllQuadInfo = cells.dump();
    board.MapSize = {side, side};
    board.Spacing = 1.0f;
    return Entry(Wyx::Json::RecordToJson(board));
}

// A block standing with its first cell on (x, y); `shape` lists its cells relative to that.
inline Json Block(int x, int y, const std::vector<engine::Vector2Int>& shape, int id) {
    auto cells = Json::array();
    PartDragInfo block;
    for (const auto& s : shape) {
        QuadDragInfo cell;
        cell.nameId = "QuadDrag";
        cell.Position = {static_cast<float>(s.x), 0.0f, static_cast<float>(s.y)};
        cell.MapPos = s;
        cell.IdInside = id;
        cells.push_back(Entry(Wyx::Json::RecordToJson(cell)));
        block.LQuadDragInfos.push_back(cell);
    }
    block.nameId = "PartDrag";
    block.Position = {static_cast<float>(x), 0.0f, static_cast<float>(y)};
    block.sAllQuadInfo = cells.dump();
    block.MapSize = {2, 2};
    block.Spacing = 1.0f;
    return Entry(Wyx::Json::RecordToJson(block));
}

// A side x side board; a 2 x 2 block at the left of an empty corridor along rows 0 and 1, and
// `blocks` - 1 two-cell blocks packed into the rows above.
inline std::vector<PartDrag*> BuildLevel(int side, int blocks, engine::Transform* level) {
    auto list = Json::array({Board(side)});
    list.push_back(Block(0, 0, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, 0));
    int placed = 1;
    for (int y = 3; y < side && placed < blocks; ++y)
        for (int x = 0; x + 1 < side && placed < blocks; x += 2, ++placed)
            list.push_back(Block(x, y, {{0, 0}, {1, 0}}, placed % 6));
    std::vector<PartDrag*> made;
    for (const auto& ctl : Wyx::Plugin::ObjSpawnFromJson::ReadObjectList(list, level))
        if (auto* block = ctl->GetComponent<PartDrag>()) made.push_back(block);
    return made;
}

// The blocks the benchmarks put on a board of `side` x `side`.
inline int BlocksFor(int side) {
    return side <= 12 ? 30 : 300;
}

}  // namespace game_level
