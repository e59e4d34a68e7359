/*
 * Reads a level's object list into flat records, then turns those into a board state that the
 * solver can search. ReadLevelRecords works entry by entry, places cells in world space and notes
 * what it cannot read. StateOfRecords then puts the board cells on a grid and matches each block
 * cell to the board cell beneath it by world position. Both steps collect problems and go on where
 * they can, so one pass reports as many as possible. The second does not copy the problems of the
 * first, so a caller needs both lists.
 */
#include "game/solver/level_records.h"

#include <cmath>
#include <map>

#include "engine/math/quaternion.h"
#include "game/blocks/map_size_limit.h"
#include "game/blocks/part_drag_info.h"
#include "game/blocks/part_select_info.h"
#include "game/board/quad_map_info.h"
#include "lib/serialisation/record_json.h"
#include "lib/serialisation/safe_json.h"

namespace solver {
namespace {

using nlohmann::ordered_json;

// The main record of an object entry ([{"Info0": record}, ...]); null for anything else.
const ordered_json* MainRecord(const ordered_json& entry) {
    // The tests run in this order because entry[0] may be read only once the array is known to
    // hold something.
    if (!entry.is_array() || entry.empty() || !entry[0].is_object()) return nullptr;
    const auto it = entry[0].find("Info0");
    return it != entry[0].end() && it->is_object() ? &*it : nullptr;
}

// Where a cell placed at `local` under an object placed by `parent` stands.
engine::Vector3 World(const Wyx::Plugin::BaseObjSpawnInfo& parent, engine::Vector3 local) {
    // Scale comes first, then rotation, then the parent's position. Without rotation, local x 1
    // under scale 2 and position 3 stands at 2 + 3 = 5.
    const engine::Vector3 scaled{local.x * parent.Scale.x, local.y * parent.Scale.y,
                                 local.z * parent.Scale.z};
    return parent.Position + engine::Quaternion::Euler(parent.Roatate) * scaled;
}

// The cell records of a container, read as `Cell` records; a list that does not parse is a
// problem.
template <class Cell>
std::vector<Cell> Cells(const std::string& text, const std::string& owner, LevelRecords& out) {
    std::vector<Cell> cells;
    const auto parsed = Wyx::Json::SafeJson::Parse(text);
    if (!parsed.value || !parsed.value->is_array()) {
        out.problems.push_back(owner + ": its cell list is not an object list (" +
                               (parsed.value ? "not an array" : parsed.error) + ")");
        // The entry itself is still kept: a block whose list fails here ends up without cells,
        // which StateOfRecords reports as a problem of its own.
        return cells;
    }
    for (std::size_t i = 0; i < parsed.value->size(); ++i) {
        const ordered_json* record = MainRecord((*parsed.value)[i]);
        if (!record) {
            out.problems.push_back(owner + ": cell entry " + std::to_string(i) +
                                   " is not an object entry");
            continue;
        }
        Cell cell;
        Wyx::Json::RecordFromJson(*record, cell);
        // Copied before the cell is moved into the list below.
        out.templates.push_back(cell.nameId);
        cells.push_back(std::move(cell));
    }
    return cells;
}

}  // namespace

LevelRecords ReadLevelRecords(const ordered_json& objectList) {
    LevelRecords out;
    if (!objectList.is_array()) {
        out.problems.push_back("the level is not an object list");
        return out;
    }
    for (std::size_t i = 0; i < objectList.size(); ++i) {
        const ordered_json* record = MainRecord(objectList[i]);
        const std::string owner = "entry " + std::to_string(i);
        if (!record) {
            out.problems.push_back(owner + " is not an object entry");
            continue;
        }
        // A first read as the base record gives the template name, which decides the full type to
        // read the same record as. Templates of other kinds are noted and otherwise passed over.
        Wyx::Plugin::ObjSpawnInfo name;
        Wyx::Json::RecordFromJson(*record, name);
        out.templates.push_back(name.nameId);
        if (name.nameId == "PartSelect") {
            PartSelectInfo board;
            Wyx::Json::RecordFromJson(*record, board);
            // Counts each board but reads only the first; the cells of later ones are skipped, and
            // so are their template names.
            if (out.boards++ > 0) continue;
            out.mapSize = board.MapSize;
            for (const QuadMapInfo& c :
                 Cells<QuadMapInfo>(board.sAllQuadInfo, owner + " (board)", out))
                out.board.push_back({c.MapPos, World(board, c.Position), c.lGateOut});
        } else if (name.nameId == "PartDrag") {
            PartDragInfo block;
            Wyx::Json::RecordFromJson(*record, block);
            // Keeps the index in the whole object list, where boards and other entries count as
            // well.
            LevelRecords::Block read{i, {}};
            const auto cells = Cells<QuadDragInfo>(block.sAllQuadInfo, owner + " (block)", out);
            for (std::size_t k = 0; k < cells.size(); ++k) {
                // The block's own list wins over the cell's value. With two listed contents and
                // three cells, cells 0 and 1 take theirs from the list and cell 2 keeps its own.
                const int id = k < block.LQuadDragInfos.size() ? block.LQuadDragInfos[k].IdInside
                                                               : cells[k].IdInside;
                read.cells.push_back({World(block, cells[k].Position), id});
            }
            out.blocks.push_back(std::move(read));
        }
    }
    return out;
}

// A problem does not always mean there is no state. Extra boards and board cells that are
// misplaced or doubled are reported and left out, while a missing board, a bad size or a faulty
// block leaves the state empty.
LevelState StateOfRecords(const LevelRecords& records) {
    LevelState out;
    if (records.boards == 0) {
        out.problems.push_back("the level has no board (no PartSelect entry)");
        return out;
    }
    if (records.boards > 1) out.problems.push_back("the level has more than one board");
    const engine::Vector2Int size = records.mapSize;
    // Checked before the layout is built, because its lists are sized by columns times rows.
    if (size.x <= 0 || size.y <= 0 || size.x > kMaxMapSide || size.y > kMaxMapSide) {
        out.problems.push_back("the board's MapSize " + CellText(size) + " is outside 1.." +
                               std::to_string(kMaxMapSide));
        return out;
    }
    auto layout = std::make_shared<BoardLayout>(size.x, size.y);
    std::vector<const LevelRecords::BoardCell*> placed;
    for (const auto& c : records.board) {
        if (!layout->Contains(c.mapPos)) {
            out.problems.push_back("board cell " + CellText(c.mapPos) + " lies outside MapSize " +
                                   CellText(size));
            continue;
        }
        const std::size_t i = layout->Index(c.mapPos);
        // The first cell at a position wins. A later one is not added to `placed`, so no block can
        // rest on it.
        if (layout->cells[i]) {
            out.problems.push_back("two board cells at " + CellText(c.mapPos));
            continue;
        }
        layout->cells[i] = true;
        layout->gates[i] = c.gates;
        // The pointers stay valid because the records are not changed during this function.
        placed.push_back(&c);
    }
    // A block cell rests on the board cell under it: the one whose centre is within half a
    // cell on the board plane. Board cells are found through buckets of one unit.
    std::map<std::pair<long, long>, std::vector<const LevelRecords::BoardCell*>> buckets;
    // Floor keeps buckets one unit wide below zero too: -0.3 goes to bucket -1, where a plain cast
    // would put it in 0 together with 0.3.
    const auto bucket = [](float v) { return static_cast<long>(std::floor(v)); };
    for (const auto* c : placed) buckets[{bucket(c->world.x), bucket(c->world.z)}].push_back(c);
    const auto under = [&](engine::Vector3 w) -> std::optional<engine::Vector2Int> {
        // Neighbouring buckets have to be searched as well: a board cell at 1.9 is in bucket 1 and
        // a block cell at 2.1 in bucket 2, though they are only 0.2 apart. A distance under half a
        // unit cannot reach further than one bucket.
        for (long dx = -1; dx <= 1; ++dx)
            for (long dz = -1; dz <= 1; ++dz) {
                const auto it = buckets.find({bucket(w.x) + dx, bucket(w.z) + dz});
                if (it == buckets.end()) continue;
                for (const auto* c : it->second)
                    if (std::abs(c->world.x - w.x) < 0.5f && std::abs(c->world.z - w.z) < 0.5f)
                        return c->mapPos;
            }
        return std::nullopt;
    };
    BoardState state{layout, {}};
    // Holds the index of the block last found on each board cell, or -1 for none; messages add 1
    // to it.
    std::vector<int> coveredBy(layout->cells.size(), -1);
    bool playable = true;
    for (std::size_t b = 0; b < records.blocks.size(); ++b) {
        const auto& block = records.blocks[b];
        const std::string name = "block " + std::to_string(b + 1);
        BlockState s;
        if (block.cells.empty()) {
            out.problems.push_back(name + " has no cells");
            playable = false;
            // Leaving the block out shifts the indices of later ones in state.blocks, which does
            // no harm because the state is dropped once `playable` is false.
            continue;
        }
        for (std::size_t k = 0; k < block.cells.size(); ++k) {
            const auto at = under(block.cells[k].world);
            if (!at) {
                out.problems.push_back(name + ": cell " + std::to_string(k + 1) +
                                       " lies over no board cell");
                playable = false;
                // Goes on with the other cells so that each stray one gets its own line.
                continue;
            }
            int& owner = coveredBy[layout->Index(*at)];
            // The owner may be this same block, when two of its cells lie over one board cell.
            if (owner >= 0) {
                out.problems.push_back(name + " and block " + std::to_string(owner + 1) +
                                       " both cover board cell " + CellText(*at));
                playable = false;
            }
            owner = static_cast<int>(b);
            // The first cell that finds a place becomes the origin, so its offset is (0, 0). Cells
            // over (2, 3) and (3, 3) give `at` (2, 3) and offsets (0, 0) and (1, 0).
            if (s.cells.empty()) s.at = *at;
            s.cells.push_back({*at - s.at, block.cells[k].id, false});
        }
        // The cups sent out are kept as one bit per cell, and DeliveredAt stops after 32.
        if (block.cells.size() > 32) {
            out.problems.push_back(name + " has more than 32 cells");
            playable = false;
        }
        state.blocks.push_back(std::move(s));
    }
    if (playable) out.state = std::move(state);
    return out;
}

}  // namespace solver
