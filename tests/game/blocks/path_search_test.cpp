/*
 * Checks which cells FindPath returns on the way to the top row, y = 2, and what it reports
 * through canMove. Take marks cells as occupied, then Path runs the search and turns the result
 * into grid positions that can be compared.
 */
#include <algorithm>
#include <vector>

#include "board_fixture.h"

namespace {

// The board's path search on a 3 x 3 board built from records; cells are taken by pairing them
// with a block cell, as a resting block does.
class PathSearchTest : public BoardFixture {
  protected:
    void SetUp() override {
        BoardFixture::SetUp();
        board_ = BuildBoard({3, 3}, Rectangle(3, 3));
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use board_
        // without checking it.
        ASSERT_NE(board_, nullptr);
        auto* go = engine::GameObject::Create("Occupant");
        occupant_ = go->AddComponent<Quad>();
    }
    void Take(int x, int y) { BoardQuad(board_, x, y)->quadBase()->SetQuadOtherCheck(occupant_); }
    // The start cell is not part of the result. Tests preset canMove to the opposite of what they
    // expect, so a search that never writes it fails.
    std::vector<engine::Vector2Int> Path(int x, int y, bool& canMove) {
        std::vector<engine::Vector2Int> cells;
        for (const auto& q : board_->FindPath(BoardQuad(board_, x, y), canMove))
            cells.push_back(q->quadBaseInfo()->MapPos);
        return cells;
    }
    using Cells = std::vector<engine::Vector2Int>;
    PartSelect* board_ = nullptr;
    Quad* occupant_ = nullptr;
};

TEST_F(PathSearchTest, EmptyBoardWalksStraightUp) {
    bool canMove = false;
    EXPECT_EQ(Path(0, 0, canMove), (Cells{{0, 1}, {0, 2}}));
    EXPECT_TRUE(canMove);
    canMove = false;
    EXPECT_EQ(Path(1, 0, canMove), (Cells{{1, 1}, {1, 2}}));
    EXPECT_TRUE(canMove);
}

TEST_F(PathSearchTest, StartOnTheTopRowNeedsNoStepsWhateverTheBoardHolds) {
    // This takes the start cell (1,2) as well, yet the answer is still an empty path with canMove
    // true.
    for (int x = 0; x < 3; ++x) Take(x, 2);
    bool canMove = false;
    EXPECT_TRUE(Path(1, 2, canMove).empty());
    EXPECT_TRUE(canMove);
}

TEST_F(PathSearchTest, NoEmptyCellOnTheTopRowCannotMove) {
    for (int x = 0; x < 3; ++x) Take(x, 2);
    bool canMove = true;
    EXPECT_TRUE(Path(0, 0, canMove).empty());
    EXPECT_FALSE(canMove);
}

TEST_F(PathSearchTest, StartWhoseNeighboursAreAllTakenCannotMove) {
    // A corner has just these two neighbours, so taking both shuts the start in.
    Take(0, 1);
    Take(1, 0);
    bool canMove = true;
    EXPECT_TRUE(Path(0, 0, canMove).empty());
    EXPECT_FALSE(canMove);
}

TEST_F(PathSearchTest, ClosestGoalWalledOffLeadsToAReachableOne) {
    // Column 0's top cell is cut off from the start by (0,1) and (1,2).
    Take(0, 1);
    Take(1, 2);
    bool canMove = false;
    // The way through (1,1) to (2,1) is free and also four steps long, so this fixes which of the
    // equal paths is chosen.
    EXPECT_EQ(Path(0, 0, canMove), (Cells{{1, 0}, {2, 0}, {2, 1}, {2, 2}}));
    EXPECT_TRUE(canMove);
}

TEST_F(PathSearchTest, StartItselfNeedNotBeEmpty) {
    Take(2, 0);
    bool canMove = false;
    EXPECT_EQ(Path(2, 0, canMove), (Cells{{2, 1}, {2, 2}}));
    EXPECT_TRUE(canMove);
}

}  // namespace
