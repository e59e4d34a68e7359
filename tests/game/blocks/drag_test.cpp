#include <vector>

#include "board_fixture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/blocks/coffe.h"

namespace {

constexpr float kEps = 1e-3f;

class DragTest : public BoardFixture {
  protected:
    // Counts per content id as the in-game counters keep them, and what the win check saw.
    void CountCups(std::vector<int> start) {
        counts_ = std::move(start);
        for (int id = 0; id < static_cast<int>(counts_.size()); ++id)
            EventUiInGame::RegisterEvent(id, [this, id](int) { --counts_[id]; });
        EventInGame::CheckWin.Add([this] { winChecks_.push_back(counts_); });
    }
    std::vector<int> counts_;
    std::vector<std::vector<int>> winChecks_;
};

TEST_F(DragTest, BlockIsHeldAtItsCellCentreWhenTheNextCellIsTaken) {
    PartSelect* board = BuildBoard({3, 1}, Rectangle(3, 1));
    PartDrag* a = BuildBlock({{0, 0, 0}});
    BuildBlock({{1, 0, 1}});
    InitBlocks();
    AddCameraAndDrag({1.0f, 0.0f, 0.0f});

    Down(0.0f, 0.0f);
    for (float x : {0.2f, 0.45f, 0.7f, 0.95f}) {
        MoveTo(x, 0.0f);
        EXPECT_NEAR(Pos(a).x, 0.0f, kEps) << "pointer at x " << x;
    }
    Up(0.95f, 0.0f);

    EXPECT_NEAR(Pos(a).x, 0.0f, kEps);
    EXPECT_FALSE(BoardEmpty(board, 0, 0));
    EXPECT_EQ(a->LQuadDrag()[0]->QuadCurrent().get(), BoardQuad(board, 0, 0));
}

TEST_F(DragTest, PressOnAControlOfTheUserInterfacePicksNoBlockUnderIt) {
    BuildBoard({3, 1}, Rectangle(3, 1));
    PartDrag* a = BuildBlock({{0, 0, 0}});
    InitBlocks();
    AddCameraAndDrag({1.0f, 0.0f, 0.0f});
    // A full-screen canvas with one image over the whole screen.
    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* cover = engine::GameObject::Create("Cover");
    cover->transform()->SetParent(canvas->transform(), false);
    auto* rect = cover->AddComponent<engine::RectTransform>();
    rect->anchorMin = {0.0f, 0.0f};
    rect->anchorMax = {1.0f, 1.0f};
    rect->sizeDelta = {0.0f, 0.0f};
    auto* image = cover->AddComponent<engine::Image>();

    for (const bool catches : {true, false}) {
        image->raycastTarget = catches;
        a->transform()->position({0.0f, 0.0f, 0.0f});
        Drag({0.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f});
        EXPECT_NEAR(Pos(a).x, catches ? 0.0f : 2.0f, kEps)
            << (catches ? "the control takes the press" : "a graphic that is no target does not");
    }
}

TEST_F(DragTest, BlockHeldAgainstAWallTurnsBackAtOnceWhenThePointerDoes) {
    BuildBoard({3, 1}, Rectangle(3, 1));
    PartDrag* a = BuildBlock({{1, 0, 0}});
    BuildBlock({{2, 0, 1}});
    InitBlocks();
    AddCameraAndDrag({1.0f, 0.0f, 0.0f});

    Down(1.0f, 0.0f);
    for (float x : {1.3f, 1.6f, 1.9f}) MoveTo(x, 0.0f);
    ASSERT_NEAR(Pos(a).x, 1.0f, kEps);
    MoveTo(1.6f, 0.0f);  // back by 0.3: the block follows by 0.3, with no dead zone

    EXPECT_NEAR(Pos(a).x, 0.7f, kEps);
    MoveTo(1.6f, 0.0f);  // held still: nothing moves
    EXPECT_NEAR(Pos(a).x, 0.7f, kEps);
    Up(1.6f, 0.0f);
    EXPECT_NEAR(Pos(a).x, 1.0f, kEps);
}

TEST_F(DragTest, CellsOfTheHeldBlockNeverBlockEachOther) {
    PartSelect* board = BuildBoard({4, 1}, Rectangle(4, 1));
    PartDrag* a = BuildBlock({{0, 0, 0}, {1, 0, 1}});
    InitBlocks();
    AddCameraAndDrag({1.5f, 0.0f, 0.0f});

    Drag({0.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, 20);

    EXPECT_NEAR(Pos(a).x, 2.0f, kEps);
    EXPECT_TRUE(BoardEmpty(board, 0, 0));
    EXPECT_TRUE(BoardEmpty(board, 1, 0));
    EXPECT_FALSE(BoardEmpty(board, 2, 0));
    EXPECT_FALSE(BoardEmpty(board, 3, 0));
}

TEST_F(DragTest, BlockSlidesAlongAWallWhileHeldBackOnTheOtherAxis) {
    PartSelect* board = BuildBoard({3, 3}, Rectangle(3, 3));
    PartDrag* a = BuildBlock({{0, 0, 0}});
    BuildBlock({{1, 0, 1}, {1, 1, 1}});  // the wall on the right of column 0, rows 0 and 1
    InitBlocks();
    AddCameraAndDrag();

    Down(0.0f, 0.0f);
    float lastZ = 0.0f;
    for (int i = 1; i <= 10; ++i) {
        MoveTo(0.08f * i, 0.1f * i);  // up and to the right
        EXPECT_NEAR(Pos(a).x, 0.0f, kEps) << "frame " << i;
        EXPECT_GT(Pos(a).z, lastZ) << "frame " << i;
        lastZ = Pos(a).z;
    }
    EXPECT_NEAR(Pos(a).z, 1.0f, kEps);
    Up(0.8f, 1.0f);

    EXPECT_NEAR(Pos(a).x, 0.0f, kEps);
    EXPECT_NEAR(Pos(a).z, 1.0f, kEps);
    EXPECT_TRUE(BoardEmpty(board, 0, 0));
    EXPECT_FALSE(BoardEmpty(board, 0, 1));
}

// A cell more than 0.05 behind the centre of its board cell is not held, so one fast frame
// can carry the block past a taken cell; where it ends decides what happens next.
struct FastCase {
    const char* name;
    float jumpTo;      // pointer x of the one fast frame
    float settledX;    // block x on the next frame that still moves right
    int landedColumn;  // after release
};

class FastPointerTest : public DragTest, public ::testing::WithParamInterface<FastCase> {};

TEST_P(FastPointerTest, OneFastFrameCarriesTheBlockPastATakenCell) {
    const FastCase c = GetParam();
    PartSelect* board = BuildBoard({4, 1}, Rectangle(4, 1));
    PartDrag* a = BuildBlock({{0, 0, 0}});
    BuildBlock({{2, 0, 1}});
    InitBlocks();
    AddCameraAndDrag({1.5f, 0.0f, 0.0f});

    Down(0.0f, 0.0f);
    for (int i = 1; i <= 7; ++i) MoveTo(0.1f * i, 0.0f);
    ASSERT_NEAR(Pos(a).x, 0.7f, kEps);  // over column 1, 0.3 short of its centre

    MoveTo(c.jumpTo, 0.0f);
    EXPECT_NEAR(Pos(a).x, c.jumpTo, kEps) << "the fast frame is not held back";
    MoveTo(c.jumpTo + 0.1f, 0.0f);
    EXPECT_NEAR(Pos(a).x, c.settledX, kEps);
    Up(c.jumpTo + 0.1f, 0.0f);

    EXPECT_NEAR(Pos(a).x, static_cast<float>(c.landedColumn), kEps);
    EXPECT_FALSE(BoardEmpty(board, c.landedColumn, 0));
    EXPECT_TRUE(BoardEmpty(board, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(Cases, FastPointerTest,
                         ::testing::Values(FastCase{"EndsOverTakenCellGoesBackToTheLastFreeCentre",
                                                    2.3f, 1.0f, 1},
                                           FastCase{"EndsOverEmptyCellAdoptsIt", 3.2f, 3.0f, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// A two-cell block carried in one fast frame across a taken cell so that its first cell lands
// beyond it on a free one while its second would stand on the other block: the drop is not
// taken, the block goes back to where it was picked up and the board stays as it was.
TEST_F(DragTest, ADropThatWouldPutACellOnAnotherBlockReturnsTheBlockToWhereItWasPickedUp) {
    PartSelect* board = BuildBoard({6, 1}, Rectangle(6, 1));
    PartDrag* a = BuildBlock({{0, 0, 0}, {1, 0, 0}});
    PartDrag* b = BuildBlock({{3, 0, 1}});
    InitBlocks();
    AddCameraAndDrag({2.5f, 0.0f, 0.0f});

    Down(0.0f, 0.0f);
    MoveTo(2.3f, 0.0f);
    MoveTo(2.4f, 0.0f);  // the first cell takes board cell 2, the second is over the other block
    ASSERT_NEAR(Pos(a).x, 2.0f, kEps);
    Up(2.4f, 0.0f);

    EXPECT_NEAR(Pos(a).x, 0.0f, kEps);
    EXPECT_NEAR(Pos(b).x, 3.0f, kEps);
    EXPECT_EQ(a->LQuadDrag()[0]->QuadCurrent().get(), BoardQuad(board, 0, 0));
    EXPECT_EQ(a->LQuadDrag()[1]->QuadCurrent().get(), BoardQuad(board, 1, 0));
    EXPECT_EQ(b->LQuadDrag()[0]->QuadCurrent().get(), BoardQuad(board, 3, 0));
    for (int x : {0, 1, 3}) EXPECT_FALSE(BoardEmpty(board, x, 0)) << "board cell " << x;
    for (int x : {2, 4, 5}) EXPECT_TRUE(BoardEmpty(board, x, 0)) << "board cell " << x;
}

struct ReleaseCase {
    const char* name;
    float pointerDz;  // how far up the pointer went before release
    int landedRow;
};

class ReleaseSnapTest : public DragTest, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(ReleaseSnapTest, ReleaseBetweenPositionsSnapsByTheFirstCell) {
    const ReleaseCase c = GetParam();
    PartSelect* board = BuildBoard({3, 2}, Rectangle(3, 2));
    PartDrag* a = BuildBlock({{0, 0, 0}, {1, 0, 1}});
    InitBlocks();
    AddCameraAndDrag({1.0f, 0.0f, 0.5f});

    Down(0.0f, 0.0f);
    for (int i = 1; i <= 5; ++i) MoveTo(0.0f, c.pointerDz * i / 5);
    MoveTo(0.0f, c.pointerDz);  // the finger rests a frame before it lifts
    Up(0.0f, c.pointerDz);

    EXPECT_NEAR(Pos(a).z, static_cast<float>(c.landedRow), kEps);
    EXPECT_NEAR(Pos(a->LQuadDrag()[1].get()).x, 1.0f, kEps);
    EXPECT_NEAR(Pos(a->LQuadDrag()[1].get()).z, static_cast<float>(c.landedRow), kEps);
    for (int x : {0, 1}) {
        EXPECT_FALSE(BoardEmpty(board, x, c.landedRow));
        EXPECT_TRUE(BoardEmpty(board, x, 1 - c.landedRow));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ReleaseSnapTest,
                         ::testing::Values(ReleaseCase{"ShortOfTheNextCellSnapsBack", 0.35f, 0},
                                           ReleaseCase{"PastItsProbeSnapsForward", 0.7f, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DragTest, OneDropSendsTwoCupsOutThroughTwoGatesCountingEachOnce) {
    PartSelect* board = BuildBoard(
        {3, 1}, {{0, 0, {{TypeDirQuad::Left, 0}}}, {1, 0, {{TypeDirQuad::Bottom, 1}}}, {2, 0, {}}});
    PartDrag* a = BuildBlock({{1, 0, 0}, {2, 0, 1}});
    InitBlocks();
    AddCameraAndDrag({1.0f, 0.0f, 0.0f});
    CountCups({1, 1});

    Drag({1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f});

    EXPECT_EQ(counts_, (std::vector<int>{0, 0}));
    // The win check ran after each cup, each time with that cup already counted.
    EXPECT_EQ(winChecks_, (std::vector<std::vector<int>>{{0, 1}, {0, 0}}));
    EXPECT_TRUE(a->isDone());
    // The cups fly out of their gates: left of column 0, below row 0.
    for (int i = 0; i < 4 * 60; ++i) engine::Engine::Step(kFrame);
    const auto cups = level_->gameObject()->GetComponentsInChildren<Coffe>(true);
    ASSERT_EQ(cups.size(), 2u);
    EXPECT_NEAR(Pos(cups[0]).x, -21.5f, 0.05f);
    EXPECT_NEAR(Pos(cups[1]).z, -21.5f, 0.05f);
    EXPECT_TRUE(BoardEmpty(board, 0, 0));
    EXPECT_TRUE(BoardEmpty(board, 1, 0));
}

}  // namespace
