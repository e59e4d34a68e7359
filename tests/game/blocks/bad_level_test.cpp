// Levels come from files anyone can edit: every fault here gives a clear log line and a level
// that still plays.
#include <limits>

#include "board_fixture.h"
#include "engine/core/log.h"

namespace {

constexpr float kEps = 1e-3f;

using engine::LogLevel;

class BadLevelTest : public BoardFixture {
  protected:
    // A member, so it exists before SetUp runs and also hears what is logged while the board and
    // blocks are built.
    engine::LogCapture log_;
};

TEST_F(BadLevelTest, ContentIdWithoutCupLookOrDefinitionStillPlaysAndDelivers) {
    // The gate is on the left of column 0, which is the rim, and the block starts one cell to its
    // right. The drag from x = 1 to x = 0 therefore ends beside a gate with the block's own
    // content id.
    BuildBoard({2, 1}, {{0, 0, {{TypeDirQuad::Left, 9}}}, {1, 0, {}}});
    PartDrag* block = BuildBlock({{1, 0, 9}});
    InitBlocks();
    AddCameraAndDrag({0.5f, 0.0f, 0.0f});
    int delivered = 0;
    EventUiInGame::RegisterEvent(9, [&](int) { ++delivered; });

    EXPECT_TRUE(log_.Contains(LogLevel::Error, "no cup look for content id 9"));
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "content id 9 has no definition"));
    Drag({1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f});

    EXPECT_NEAR(Pos(block).x, 0.0f, kEps);
    EXPECT_EQ(delivered, 1);
}

TEST_F(BadLevelTest, GateOnNoSideDrawsNothingAndItsCupLeavesInPlace) {
    // 99 matches no side, while the gate's content id 0 is the same as the block's, so the cup
    // still counts as delivered.
    PartSelect* board =
        BuildBoard({2, 1}, {{0, 0, {{static_cast<TypeDirQuad>(99), 0}}}, {1, 0, {}}});
    BuildBlock({{1, 0, 0}});
    InitBlocks();
    AddCameraAndDrag({0.5f, 0.0f, 0.0f});
    int delivered = 0;
    EventUiInGame::RegisterEvent(0, [&](int) { ++delivered; });

    // All four borders are checked, because an unknown side must not fall through to one of them.
    for (const char* side : {"BorderL", "BorderR", "BorderT", "BorderB"})
        EXPECT_FALSE(BoardQuad(board, 0, 0)
                         ->transform()
                         ->Find(std::string(side) + "/Gate")
                         ->gameObject()
                         ->activeSelf());
    Drag({1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f});
    // 240 frames of 1/60 s are four seconds, which lets the cup's departure play on with no side
    // to fly to. The count below must still be one afterwards.
    for (int i = 0; i < 4 * 60; ++i) engine::Engine::Step(kFrame);

    EXPECT_EQ(delivered, 1);
}

struct MapSizeCase {
    const char* name;
    engine::Vector2Int mapSize;
    // Whether the clamped size still has room for the neighbours of cell (0,0).
    bool cellsLinked;
};

class BadMapSizeTest : public BadLevelTest, public ::testing::WithParamInterface<MapSizeCase> {};

TEST_P(BadMapSizeTest, IsClampedWithAnErrorAndTheBoardStillBuilds) {
    const MapSizeCase c = GetParam();
    // The cell list is the same 2 x 2 square in each case, so four cells are expected whatever
    // happens to the size.
    PartSelect* board = BuildBoard(c.mapSize, Rectangle(2, 2));
    ASSERT_NE(board, nullptr);

    EXPECT_TRUE(log_.Contains(LogLevel::Error, "MapSize"));
    EXPECT_EQ(board->LQuad().size(), 4u);
    EXPECT_LE(board->QuadMatrix().columns(), kMaxMapSide);
    EXPECT_LE(board->QuadMatrix().rows(), kMaxMapSide);
    // Rectangle lists (0,0) first, so this is a corner with two neighbours, (1,0) and (0,1). A
    // negative size leaves no room in the grid and therefore no links.
    auto* corner = board->LQuad()[0]->quadBase();
    EXPECT_EQ(corner->LQuadConnect().size(), c.cellsLinked ? 2u : 0u);
}

// The last case is oversized in rows only. Even there, 2 times the largest int no longer fits an
// int, so the sides must be clamped before they are multiplied.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadMapSizeTest,
    ::testing::Values(MapSizeCase{"Negative", {-3, -7}, false},
                      MapSizeCase{"Huge", {std::numeric_limits<int>::max(), 1 << 30}, true},
                      MapSizeCase{"HugeOneWay", {2, std::numeric_limits<int>::max()}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BadLevelTest, CellOutsideMapSizeIsLeftUnlinkedWithAWarning) {
    // Size {2, 1} covers columns 0 and 1 of row 0. The cell at column 5 is still created and
    // listed, but gets no links and adds none to the others.
    PartSelect* board = BuildBoard({2, 1}, {{0, 0, {}}, {1, 0, {}}, {5, 0, {}}});

    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "Quad 5-0 lies outside MapSize"));
    ASSERT_EQ(board->LQuad().size(), 3u);
    EXPECT_TRUE(board->LQuad()[2]->quadBase()->LQuadConnect().empty());
    EXPECT_EQ(board->LQuad()[0]->quadBase()->LQuadConnect().size(), 1u);
}

TEST_F(BadLevelTest, SecondCellOnOnePositionIsLeftUnlinkedWithAWarning) {
    PartSelect* board = BuildBoard({2, 1}, {{0, 0, {}}, {1, 0, {}}, {1, 0, {}}});

    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "shares its position"));
    // The first cell in the list keeps the grid position. The later one stays in LQuad but cannot
    // be reached through the matrix.
    EXPECT_EQ(board->QuadMatrix().At(1, 0).get(), board->LQuad()[1].get());
    EXPECT_TRUE(board->LQuad()[2]->quadBase()->LQuadConnect().empty());
    EXPECT_EQ(board->LQuad()[1]->quadBase()->LQuadConnect().size(), 1u);
}

TEST_F(BadLevelTest, BlockOverNoBoardCellStaysOutOfPlayAndOthersStillMove) {
    PartSelect* board = BuildBoard({3, 1}, Rectangle(3, 1));
    // The board has columns 0 to 2, so one cell of this block fits and the other, at column 3,
    // does not.
    PartDrag* stray = BuildBlock({{2, 0, 0}, {3, 0, 1}});  // its second cell is off the board
    PartDrag* fine = BuildBlock({{0, 0, 0}});
    InitBlocks();
    AddCameraAndDrag({1.0f, 0.0f, 0.0f});

    EXPECT_TRUE(log_.Contains(LogLevel::Error, "lies over no free board cell"));
    const engine::Vector3 strayAt = Pos(stray);
    // Board cell 1 is empty, so no neighbour holds the block back: it stays only because the press
    // does not pick it.
    Drag({2.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
    EXPECT_EQ(Pos(stray), strayAt) << "a block out of play cannot be picked";
    EXPECT_FALSE(BoardEmpty(board, 2, 0)) << "its cell on the board still takes its place";

    Drag({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
    EXPECT_NEAR(Pos(fine).x, 1.0f, kEps);
}

TEST_F(BadLevelTest, SecondBlockOnATakenCellStaysOutOfPlay) {
    PartSelect* board = BuildBoard({2, 1}, Rectangle(2, 1));
    PartDrag* first = BuildBlock({{0, 0, 0}});
    // Blocks are initialised in the order they were built, so the first one already holds the cell
    // when this one asks for it.
    PartDrag* second = BuildBlock({{0, 0, 1}});
    InitBlocks();
    AddCameraAndDrag({0.5f, 0.0f, 0.0f});

    EXPECT_TRUE(log_.Contains(LogLevel::Error, "lies over no free board cell"));
    EXPECT_EQ(BoardQuad(board, 0, 0)->quadBase()->IsEmpty(), false);
    // A cell without its PartDrag link leads a press to no block, which is what keeps the second
    // block out of play.
    EXPECT_FALSE(second->LQuadDrag()[0]->PartDrag);
    EXPECT_EQ(first->LQuadDrag()[0]->PartDrag.get(), first);
}

TEST_F(BadLevelTest, CellListThatIsNoArrayBuildsNoCells) {
    PartSelectInfo board;
    board.nameId = "PartSelect";
    // Valid JSON of the wrong kind: it parses, but as an object. The record is filled by hand
    // because BoardEntry can write only arrays.
    board.sAllQuadInfo = "{\"not\": \"a list\"}";
    board.MapSize = {2, 2};
    auto made = Wyx::Plugin::ObjSpawnFromJson::ReadObjectList(
        nlohmann::ordered_json::array({Entry(Wyx::Json::RecordToJson(board))}), level_);
    // The board object itself must still be made; only its cells are missing.
    ASSERT_EQ(made.size(), 1u);

    EXPECT_TRUE(made[0]->GetComponent<PartSelect>()->LQuad().empty());
}

TEST_F(BadLevelTest, CellEntryNamingNoTemplateIsSkippedWithTheLookupErrors) {
    auto cells = nlohmann::ordered_json::array();
    QuadMapInfo good;
    good.nameId = "QuadMap";
    // Copied from the good record, so only the template name and the position differ.
    QuadMapInfo missing = good;
    missing.nameId = "NoSuchCell";
    missing.MapPos = {1, 0};
    cells.push_back(Entry(Wyx::Json::RecordToJson(good)));
    cells.push_back(Entry(Wyx::Json::RecordToJson(missing)));
    // This entry has no nameId at all, and its MapPos is a bare number where the other entries
    // hold a position.
    cells.push_back(nlohmann::ordered_json::array({{{"Info0", {{"MapPos", 3}}}}}));
    PartSelectInfo board;
    board.nameId = "PartSelect";
    board.sAllQuadInfo = cells.dump();
    board.MapSize = {2, 1};
    auto made = Wyx::Plugin::ObjSpawnFromJson::ReadObjectList(
        nlohmann::ordered_json::array({Entry(Wyx::Json::RecordToJson(board))}), level_);
    ASSERT_EQ(made.size(), 1u);

    EXPECT_TRUE(log_.Contains(LogLevel::Error, "NoSuchCell not found in LObjSpawnCtls list."));
    EXPECT_TRUE(
        log_.Contains(LogLevel::Error, "NoSuchCell prefab not found in ObjCreateLevel folder."));
    // Of three entries only the first becomes a cell; the two bad ones do not stop the load.
    EXPECT_EQ(made[0]->GetComponent<PartSelect>()->LQuad().size(), 1u);
}

}  // namespace
