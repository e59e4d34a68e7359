/*
 * Builds a board and a two-cell block from level records and checks that InitBlocks pairs them
 * cell by cell.
 */
#include "board_fixture.h"

namespace {

using BoardBuildTest = BoardFixture;

TEST_F(BoardBuildTest, LevelRecordsBuildTheBoardAndBlocksOnIt) {
    PartSelect* board = BuildBoard({3, 2}, Rectangle(3, 2));
    ASSERT_NE(board, nullptr);
    PartDrag* block = BuildBlock({{1, 0, 2}, {2, 0, 3}});
    ASSERT_NE(block, nullptr);
    InitBlocks();

    EXPECT_EQ(board->LQuad().size(), 6u);
    ASSERT_EQ(block->LQuadDrag().size(), 2u);
    // The block covers columns 1 and 2 of row 0, so column 0 must remain free.
    EXPECT_FALSE(BoardEmpty(board, 1, 0));
    EXPECT_FALSE(BoardEmpty(board, 2, 0));
    EXPECT_TRUE(BoardEmpty(board, 0, 0));
    EXPECT_EQ(block->LQuadDrag()[0]->QuadCurrent().get(), BoardQuad(board, 1, 0));
    EXPECT_EQ(BoardQuad(board, 2, 1)->name(), "Quad 2-1");
}

}  // namespace
