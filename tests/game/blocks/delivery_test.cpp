#include <vector>

#include "board_fixture.h"

namespace {

constexpr float kEps = 1e-3f;

class DeliveryTest : public BoardFixture {
  protected:
    void SetUp() override {
        BoardFixture::SetUp();
        EventUiInGame::RegisterEvent(0, [this](int) { ++delivered_[0]; });
        EventUiInGame::RegisterEvent(1, [this](int) { ++delivered_[1]; });
        EventInGame::CheckWin.Add([this] { ++winChecks_; });
    }
    int delivered_[2] = {0, 0};
    int winChecks_ = 0;
};

TEST_F(DeliveryTest, GateOnAnInnerSideIsIgnoredAndOnTheRimCounts) {
    // Both cells carry a gate on their right side; only the second's lies on the rim.
    BuildBoard({2, 1}, {{0, 0, {{TypeDirQuad::Right, 0}}}, {1, 0, {{TypeDirQuad::Right, 0}}}});
    BuildBlock({{1, 0, 0}});
    InitBlocks();
    AddCameraAndDrag({0.5f, 0.0f, 0.0f});

    Drag({1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f});
    EXPECT_EQ(delivered_[0], 0);
    EXPECT_EQ(winChecks_, 0);

    Drag({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
    EXPECT_EQ(delivered_[0], 1);
    EXPECT_EQ(winChecks_, 1);
}

TEST_F(DeliveryTest, CellBesideAGateOfAnotherContentDeliversNothing) {
    BuildBoard({2, 1}, {{0, 0, {{TypeDirQuad::Left, 1}}}, {1, 0, {}}});
    PartDrag* a = BuildBlock({{1, 0, 0}});
    InitBlocks();
    AddCameraAndDrag({0.5f, 0.0f, 0.0f});

    Drag({1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f});

    EXPECT_EQ(delivered_[0] + delivered_[1], 0);
    EXPECT_FALSE(a->isDone());
    EXPECT_NEAR(Pos(a).x, 0.0f, kEps);
}

TEST_F(DeliveryTest, DoneBlockFreesItsCellsAtOnceAndCannotBePickedAgain) {
    PartSelect* board =
        BuildBoard({3, 1}, {{0, 0, {{TypeDirQuad::Left, 0}}}, {1, 0, {}}, {2, 0, {}}});
    PartDrag* done = BuildBlock({{1, 0, 0}});
    PartDrag* other = BuildBlock({{2, 0, 1}});
    InitBlocks();
    AddCameraAndDrag({1.0f, 0.0f, 0.0f});

    Drag({1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f});
    ASSERT_EQ(delivered_[0], 1);
    EXPECT_TRUE(done->isDone());
    EXPECT_TRUE(BoardEmpty(board, 0, 0)) << "freed in the drop that sent the last cup";
    EXPECT_TRUE(done->LQuadDrag()[0]->isDisable);

    // Pressing where the done block lies picks nothing: dragging from there moves nothing.
    const engine::Vector3 doneAt = Pos(done);
    Drag({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
    EXPECT_EQ(Pos(done), doneAt);

    // The other block now slides through both freed cells.
    Drag({2.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 20);
    EXPECT_NEAR(Pos(other).x, 0.0f, kEps);
    EXPECT_FALSE(BoardEmpty(board, 0, 0));
    EXPECT_TRUE(BoardEmpty(board, 2, 0));
}

TEST_F(DeliveryTest, DeliveredCellStillBlocksOthersUntilItsBlockIsDone) {
    // A two-cup block with one cup out keeps its place on the board.
    PartSelect* board = BuildBoard({3, 2}, {{0, 0, {{TypeDirQuad::Left, 0}}},
                                            {0, 1, {}},
                                            {1, 0, {}},
                                            {1, 1, {}},
                                            {2, 0, {}},
                                            {2, 1, {}}});
    PartDrag* half = BuildBlock({{0, 0, 0}, {0, 1, 1}});
    PartDrag* other = BuildBlock({{1, 0, 1}});
    InitBlocks();
    AddCameraAndDrag({1.0f, 0.0f, 0.5f});

    // A still press and release on the block is a drop on the gate cell.
    Drag({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 1);
    ASSERT_EQ(delivered_[0], 1);
    EXPECT_FALSE(half->isDone());
    EXPECT_FALSE(BoardEmpty(board, 0, 0));

    Drag({1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f});
    EXPECT_NEAR(Pos(other).x, 1.0f, kEps) << "held back by the delivered cell";
}

}  // namespace
