#include "game/solver/solve.h"

#include <gtest/gtest.h>

#include "solver_boards.h"

namespace {

using engine::Vector2Int;
using solver::BoardState;
using solver::Solve;

std::string Walk(const std::vector<Vector2Int>& walk) {
    std::string out;
    for (const Vector2Int& p : walk)
        out += "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
    return out;
}

TEST(SolveTest, SingleBlockWalksCellByCellOntoItsGate) {
    const BoardState s{Layout(3, 1, {{0, 0, 4}}), {Block({{2, 0, 4}})}};
    const auto r = Solve(s);
    ASSERT_TRUE(r.plan);
    ASSERT_EQ(r.plan->size(), 1u);
    EXPECT_EQ((*r.plan)[0].block, 0);
    EXPECT_EQ(Walk(solver::WalkTo(s, 0, (*r.plan)[0].to)), "(2,0)(1,0)(0,0)");
}

TEST(SolveTest, BoardsWithoutAWayOutHaveNoPlanAndSaySoWithoutTheBound) {
    struct Case {
        const char* what;
        BoardState state;
    } cases[] = {
        {"no gate of the cup's colour", {Layout(3, 1, {{0, 0, 1}}), {Block({{2, 0, 4}})}}},
        {"a hole between cup and gate",
         {Layout(3, 1, {{0, 0, 4}}, {{1, 0}}), {Block({{2, 0, 4}})}}},
        {"a gate whose side faces another board cell",
         {[] {
              auto l = Layout(3, 1, {});
              l->gates[l->Index({1, 0})].push_back({TypeDirQuad::Left, 4});
              return l;
          }(),
          {Block({{2, 0, 4}})}}},
    };
    for (const Case& c : cases) {
        const auto r = Solve(c.state);
        EXPECT_FALSE(r.plan) << c.what;
        EXPECT_FALSE(r.boundReached) << c.what;
    }
}

TEST(SolveTest, WalksRoundAHoleWhenThereIsARowToGoBy) {
    const BoardState s{Layout(3, 2, {{0, 0, 4}}, {{1, 0}}), {Block({{2, 0, 4}})}};
    const auto r = Solve(s);
    ASSERT_TRUE(r.plan);
    EXPECT_EQ(Walk(solver::WalkTo(s, 0, (*r.plan)[0].to)), "(2,0)(2,1)(1,1)(0,1)(0,0)");
}

TEST(SolveTest, BlockInTheWayGoesFirstAndADropOnTheSpotCounts) {
    // One row: the orange cup at (2, 0) reaches its gate at (0, 0) only once the blue one at
    // (1, 0) has left through the gate where it stands.
    auto layout = Layout(3, 1, {{0, 0, 0}});
    layout->gates[layout->Index({1, 0})].push_back({TypeDirQuad::Top, 1});
    const BoardState s{layout, {Block({{2, 0, 0}}), Block({{1, 0, 1}})}};
    const auto r = Solve(s);
    ASSERT_TRUE(r.plan);
    ASSERT_EQ(r.plan->size(), 2u);
    EXPECT_EQ((*r.plan)[0].block, 1);
    EXPECT_EQ((*r.plan)[0].to, (Vector2Int{1, 0}));
    EXPECT_EQ((*r.plan)[1].block, 0);
}

TEST(SolveTest, ABlockParkedOutOfTheWayCostsADropOfItsOwn) {
    // Bottom row (0..2, 0), top row (1..2, 1). Orange at (2, 0) leaves on the left of (0, 0),
    // blue at (1, 0) on the right of (2, 0): each stands in the other's way, so one of them
    // first steps up into the top row, sending nothing.
    const BoardState s{Layout(3, 2, {{0, 0, 0}, {2, 0, 1}}, {{0, 1}}),
                       {Block({{2, 0, 0}}), Block({{1, 0, 1}})}};
    const auto r = Solve(s);
    ASSERT_TRUE(r.plan);
    ASSERT_EQ(r.plan->size(), 3u);
    const auto after = solver::NextState(s, (*r.plan)[0]);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->CupsLeft(), 2) << Describe(*after);
    EXPECT_EQ((*r.plan)[0].to.y, 1);
}

TEST(SolveTest, MixedBlockIsDeliveredOverTwoDrops) {
    // Left cell colour 2, right cell colour 3; their gates on the bottom row, apart.
    const BoardState s{Layout(4, 2, {{0, 0, 2}, {3, 0, 3}}), {Block({{1, 1, 2}, {2, 1, 3}})}};
    const auto r = Solve(s);
    ASSERT_TRUE(r.plan);
    ASSERT_EQ(r.plan->size(), 2u);
    BoardState at = s;
    for (const auto& d : *r.plan) {
        auto next = solver::NextState(at, d);
        ASSERT_TRUE(next);
        at = *next;
    }
    EXPECT_TRUE(at.Cleared()) << Describe(at);
}

TEST(SolveTest, PlansAreShortestInDrops) {
    // Two blocks of one colour and one gate cell: each needs a drop; a third is never needed.
    const BoardState s{Layout(4, 4, {{0, 0, 0}}), {Block({{3, 3, 0}}), Block({{2, 2, 0}})}};
    const auto r = Solve(s);
    ASSERT_TRUE(r.plan);
    EXPECT_EQ(r.plan->size(), 2u);
}

TEST(SolveTest, SearchStopsAtItsBoundAndSaysSo) {
    const BoardState s{Layout(6, 6, {{5, 0, 0}, {0, 5, 1}}),
                       {Block({{3, 3, 0}}), Block({{2, 2, 1}}), Block({{1, 4, 1}, {2, 4, 0}})}};
    EXPECT_TRUE(Solve(s).plan);
    const auto bounded = Solve(s, 3);
    EXPECT_FALSE(bounded.plan);
    EXPECT_TRUE(bounded.boundReached);
    EXPECT_LE(bounded.statesSearched, 3u);
}

TEST(SolveTest, DropsOutOfReachOrOfGoneBlocksAreRefused) {
    const BoardState s{Layout(3, 1, {{0, 0, 4}}, {{1, 0}}), {Block({{2, 0, 4}})}};
    EXPECT_FALSE(solver::NextState(s, {0, {2, 0}, {0, 0}}));
    EXPECT_FALSE(solver::NextState(s, {1, {2, 0}, {2, 0}}));
    BoardState gone = s;
    gone.blocks[0].gone = true;
    EXPECT_FALSE(solver::NextState(gone, {0, {2, 0}, {2, 0}}));
}

}  // namespace
