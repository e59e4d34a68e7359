#include "app/cupslide/level_solver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using cupslide::FirstMoveToClear;
using cupslide::SolverBlock;
using cupslide::SolverBoard;
using engine::Vector2Int;

// A full w x h board with gates {x, y, id}.
struct Gate {
    int x, y, id;
};
SolverBoard Board(int w, int h, const std::vector<Gate>& gates,
                  const std::vector<Vector2Int>& holes = {}) {
    SolverBoard b;
    b.columns = w;
    b.rows = h;
    b.present.assign(static_cast<std::size_t>(w * h), true);
    b.gateIds.assign(b.present.size(), {});
    for (const Gate& g : gates) b.gateIds[g.x * h + g.y].insert(g.id);
    for (const Vector2Int& p : holes) b.present[p.x * h + p.y] = false;
    return b;
}

// A block of cells {x, y, id} on the board; its first cell is the first listed.
SolverBlock Block(const std::vector<Gate>& cells) {
    SolverBlock b;
    b.at = {cells[0].x, cells[0].y};
    for (const Gate& c : cells)
        b.cells.push_back({{c.x - cells[0].x, c.y - cells[0].y}, c.id, false});
    return b;
}

std::string Path(const std::vector<Vector2Int>& path) {
    std::string out;
    for (const Vector2Int& p : path)
        out += "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
    return out;
}

TEST(LevelSolverTest, SingleBlockWalksCellByCellOntoItsGate) {
    const auto move = FirstMoveToClear(Board(3, 1, {{0, 0, 4}}), {Block({{2, 0, 4}})});
    ASSERT_TRUE(move);
    EXPECT_EQ(move->block, 0);
    EXPECT_EQ(Path(move->path), "(2,0)(1,0)(0,0)");
}

TEST(LevelSolverTest, NoGateOfTheCupsColourMeansNoWay) {
    EXPECT_FALSE(FirstMoveToClear(Board(3, 1, {{0, 0, 1}}), {Block({{2, 0, 4}})}));
}

TEST(LevelSolverTest, MissingBoardCellBlocksThePath) {
    // The only way round the hole at (1, 0) is the row above, which the board does not have.
    EXPECT_FALSE(FirstMoveToClear(Board(3, 1, {{0, 0, 4}}, {{1, 0}}), {Block({{2, 0, 4}})}));
    const auto around = FirstMoveToClear(Board(3, 2, {{0, 0, 4}}, {{1, 0}}), {Block({{2, 0, 4}})});
    ASSERT_TRUE(around);
    EXPECT_EQ(Path(around->path), "(2,0)(2,1)(1,1)(0,1)(0,0)");
}

TEST(LevelSolverTest, BlockInTheWayGoesFirst) {
    // One row: the orange cup at (2, 0) reaches its gate at (0, 0) only once the blue one at
    // (1, 0) has left through the gate where it stands (a drop on the spot counts).
    const SolverBoard board = Board(3, 1, {{0, 0, 0}, {1, 0, 1}});
    const auto move = FirstMoveToClear(board, {Block({{2, 0, 0}}), Block({{1, 0, 1}})});
    ASSERT_TRUE(move);
    EXPECT_EQ(move->block, 1);
    EXPECT_EQ(Path(move->path), "(1,0)");
}

TEST(LevelSolverTest, MixedBlockIsDeliveredOverTwoDrops) {
    // Left cell colour 2, right cell colour 3; gates for them on the bottom row, apart.
    const SolverBoard board = Board(4, 2, {{0, 0, 2}, {3, 0, 3}});
    SolverBlock mixed = Block({{1, 1, 2}, {2, 1, 3}});
    const auto first = FirstMoveToClear(board, {mixed});
    ASSERT_TRUE(first);
    const Vector2Int at = first->path.back();
    EXPECT_TRUE((at == Vector2Int{0, 0}) || (at == Vector2Int{2, 0})) << Path(first->path);

    // With the left cup out, the next drop puts the right cell on its gate.
    mixed.at = {0, 0};
    mixed.cells[0].delivered = true;
    const auto second = FirstMoveToClear(board, {mixed});
    ASSERT_TRUE(second);
    EXPECT_EQ(second->path.back(), (Vector2Int{2, 0})) << Path(second->path);
}

TEST(LevelSolverTest, SearchGivesUpPastItsLimit) {
    const SolverBoard board = Board(6, 6, {{0, 0, 0}, {5, 5, 1}});
    const std::vector<SolverBlock> blocks{Block({{3, 3, 0}}), Block({{2, 2, 1}})};
    EXPECT_TRUE(FirstMoveToClear(board, blocks));
    EXPECT_FALSE(FirstMoveToClear(board, blocks, 1));
}

}  // namespace
