/*
 * Makes the text of a synthetic level and defines the records and components it turns into.
 * LevelText joins one board and its blocks into an object list, where each entry wraps a record
 * written through its Visit method. Boards and blocks carry their cells as a second object list,
 * stored as text inside the record. When such a container receives its record, it passes that text
 * back to the spawner, so reading the outer list builds the whole tree. Everything is computed
 * from indices, so each run gets the same level.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/vector2_int.h"
#include "lib/serialisation/base_obj_spawn.h"
#include "lib/serialisation/base_obj_spawn_info.h"
#include "lib/serialisation/obj_spawn_from_json.h"
#include "lib/serialisation/read_write_data_json.h"
#include "lib/serialisation/record_json.h"

// A level shaped like the game's: a 12 x 12 board whose cells (with gates on the rim) live in
// the board's record, and 30 blocks of one to three cells, each block keeping its cells in its
// own record. The components and their templates (bench/data/ObjCreateLevel) belong to the
// benchmark alone, so it measures the framework, not the game's behaviour.
namespace level_fixture {

// Has to stay above 3, because Block takes a remainder by kBoardSize - 3.
inline constexpr int kBoardSize = 12;
// Keep this a multiple of three: the count below assumes two cells per block on average. 30 blocks
// give 10 * (1 + 2 + 3) = 60 cells, but 31 would give 61, not 62.
inline constexpr int kBlocks = 30;
// The board, its cells, the blocks and their cells (blocks of one, two and three cells in turn).
inline constexpr std::size_t kSpawnedObjects = 1 + kBoardSize * kBoardSize + kBlocks + kBlocks * 2;

struct GateInfo {
    int Type = 0;
    int idType = 0;

    // The strings are the JSON keys, and the visitor decides what happens to each field, so one
    // list of fields serves every use of the record.
    template <class V>
    void Visit(V& v) {
        v("Type", Type);
        v("idType", idType);
    }
};

struct CellInfo : Wyx::Plugin::BaseObjSpawnInfo {
    engine::Vector2Int MapPos{0, 0};
    std::vector<GateInfo> lGateOut;

    template <class V>
    void Visit(V& v) {
        // Visits the inherited fields too; without this call the record would lose what the base
        // describes.
        BaseObjSpawnInfo::Visit(v);
        v("MapPos", MapPos);
        v("lGateOut", lGateOut);
    }
};

struct BlockCellInfo : Wyx::Plugin::BaseObjSpawnInfo {
    engine::Vector2Int MapPos{0, 0};
    int IdInside = 0;

    template <class V>
    void Visit(V& v) {
        BaseObjSpawnInfo::Visit(v);
        v("MapPos", MapPos);
        v("IdInside", IdInside);
    }
};

// What boards and blocks share. sAllQuadInfo is a dumped JSON array held as a string, so each
// container costs a parse of its own on loading.
struct ContainerInfo : Wyx::Plugin::BaseObjSpawnInfo {
    std::string sAllQuadInfo;
    engine::Vector2Int MapSize{0, 0};
    float Spacing = 1.0f;

    template <class V>
    void Visit(V& v) {
        BaseObjSpawnInfo::Visit(v);
        v("sAllQuadInfo", sAllQuadInfo);
        v("MapSize", MapSize);
        v("Spacing", Spacing);
    }
};

struct BlockInfo : ContainerInfo {
    int IdShape = 0;
    // Repeats the cells already in sAllQuadInfo. Spawning reads only the text, so this copy just
    // adds to the size of the record.
    std::vector<BlockCellInfo> LQuadDragInfos;

    template <class V>
    void Visit(V& v) {
        ContainerInfo::Visit(v);
        v("IdShape", IdShape);
        v("LQuadDragInfos", LQuadDragInfos);
    }
};

// Builds its cells from the object list kept in its record, under itself.
template <class T>
class Container : public Wyx::Plugin::BaseObjSpawn<T> {
  public:
    // The base call has to come first, since it fills info, from which the cell list is then read.
    void SetInfoFromJson(std::string_view tInfo) override {
        Wyx::Plugin::BaseObjSpawn<T>::SetInfoFromJson(tInfo);
        Wyx::Plugin::ObjSpawnFromJson::ReadObjectListText(this->info.sAllQuadInfo,
                                                          this->transform());
    }
};

class BenchBoard : public Container<ContainerInfo> {
    ENGINE_COMPONENT(BenchBoard)
};
class BenchBlock : public Container<BlockInfo> {
    ENGINE_COMPONENT(BenchBlock)
};
// A leaf: it adds no spawning of its own, so the nesting ends here.
class BenchCell : public Wyx::Plugin::BaseObjSpawn<CellInfo> {
    ENGINE_COMPONENT(BenchCell)
};
class BenchBlockCell : public Wyx::Plugin::BaseObjSpawn<BlockCellInfo> {
    ENGINE_COMPONENT(BenchBlockCell)
};

// Gives the shape the spawner reads for one object, an array holding the record under its key:
// [{"Info0": {...}}].
template <class T>
nlohmann::ordered_json Entry(const T& record) {
    nlohmann::ordered_json entry = nlohmann::ordered_json::array();
    entry.push_back({{"Info0", Wyx::Json::RecordToJson(record)}});
    return entry;
}

// Centres the grid on the origin: half is 5.5, so columns 0 to 11 lie at x = -5.5 to 5.5.
inline engine::Vector3 Centre(int column, int row) {
    const float half = (kBoardSize - 1) * 0.5f;
    return {static_cast<float>(column) - half, 0.0f, static_cast<float>(row) - half};
}

inline nlohmann::ordered_json Board() {
    nlohmann::ordered_json cells = nlohmann::ordered_json::array();
    for (int row = 0; row < kBoardSize; ++row) {
        for (int column = 0; column < kBoardSize; ++column) {
            CellInfo cell;
            cell.nameId = "BenchCell";
            cell.Position = Centre(column, row);
            cell.MapPos = {column, row};
            // Gates at columns 0, 3, 6 and 9 of the last row, with idType 0, 3, 1 and 4. The next
            // line adds rows 1, 5 and 9 of column 0; the last row is 11, so no cell gets two.
            if (row == kBoardSize - 1 && column % 3 == 0) cell.lGateOut.push_back({0, column % 5});
            if (column == 0 && row % 4 == 1) cell.lGateOut.push_back({2, row % 5});
            cells.push_back(Entry(cell));
        }
    }
    ContainerInfo board;
    board.nameId = "BenchBoard";
    board.sAllQuadInfo = cells.dump();
    board.MapSize = {kBoardSize, kBoardSize};
    return Entry(board);
}

inline nlohmann::ordered_json Block(int index) {
    const int length = index % 3 + 1;
    // Columns run from 0 to 8, so even three cells end by column 10. Blocks share a row only when
    // their indices differ by 12 or 24; they then have equal lengths and start at least 3 columns
    // apart, as 0, 12 and 24 do at columns 0, 6 and 3, so none overlap.
    const int column = (index * 5) % (kBoardSize - 3);
    const int row = (index * 7) % kBoardSize;
    BlockInfo block;
    block.nameId = "BenchBlock";
    block.Position = Centre(column, row) + engine::Vector3(0.0f, 0.2f, 0.0f);
    block.MapSize = {length, 1};
    block.IdShape = length;
    nlohmann::ordered_json cells = nlohmann::ordered_json::array();
    for (int i = 0; i < length; ++i) {
        BlockCellInfo cell;
        cell.nameId = "BenchBlockCell";
        // Relative to the block, because the cells are spawned under its transform.
        cell.Position = {static_cast<float>(i), 0.0f, 0.0f};
        cell.MapPos = {i, 0};
        cell.IdInside = (index + i) % 5;
        block.LQuadDragInfos.push_back(cell);
        cells.push_back(Entry(cell));
    }
    // Dumped only after the loop, when all cells are in the array.
    block.sAllQuadInfo = cells.dump();
    return Entry(block);
}

// The plain object list text of the level.
inline std::string LevelText() {
    // The inner lists are already strings, so this dump escapes their quotes and the outer parse
    // leaves them unread.
    nlohmann::ordered_json level = nlohmann::ordered_json::array();
    level.push_back(Board());
    for (int i = 0; i < kBlocks; ++i) level.push_back(Block(i));
    return level.dump();
}

}  // namespace level_fixture
