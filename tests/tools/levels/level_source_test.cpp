/*
 * Checks the text form of a level: reading it, writing it back, turning it into the object list
 * the game reads, and reporting mistakes. ParseLevelSource returns either a level or a list of
 * problems, and the tests look at both sides. One shared source, kSource, goes through the round
 * trip and through the solver's record reader, so the drawing and the board built from it are
 * compared cell by cell.
 */
#include "tools/levels/level_source.h"

#include <gtest/gtest.h>

#include "game/solver/level_records.h"

namespace {

using tools::levels::ParseLevelSource;

// The last grid line is row 0 and columns count from the left, so block a covers (1, 1) and (2,
// 1), the dash makes a hole at (3, 1), and b stands at (0, 0). Cups follow the cells from left to
// right: 0 at (1, 1) and 2 at (2, 1).
constexpr const char* kSource = R"(# A test board
# on two lines
board
  . a a -
  b . . .
gates
  0 0 left 1      # the blue gate
  3 0 right 0
blocks
  a 0 2
  b 1
)";

TEST(LevelSourceTest, ReadsTheGridGatesAndCupsAndWritesThemBackAlike) {
    const auto read = ParseLevelSource(kSource);
    ASSERT_TRUE(read.level) << (read.problems.empty() ? "" : read.problems.front());
    const auto& level = *read.level;
    EXPECT_EQ(level.comment, "A test board\non two lines");
    EXPECT_EQ(level.columns, 4);
    EXPECT_EQ(level.rows, 2);
    EXPECT_FALSE(level.IsCell({3, 1}));  // the hole; the grid's last line is row 0
    EXPECT_TRUE(level.IsCell({3, 0}));
    ASSERT_EQ(level.blocks.size(), 2u);
    EXPECT_EQ(level.blocks[0].cells, (std::vector<engine::Vector2Int>{{1, 1}, {2, 1}}));
    EXPECT_EQ(level.blocks[0].cups, (std::vector<int>{0, 2}));
    ASSERT_EQ(level.gates.size(), 2u);
    EXPECT_EQ(level.gates[0].gate.Type, TypeDirQuad::Left);
    EXPECT_EQ(level.gates[0].gate.idType, 1);

    const auto again = ParseLevelSource(tools::levels::WriteLevelSource(level));
    ASSERT_TRUE(again.level);
    // Compares two written texts rather than the written text with kSource, because the remark
    // after the gate is not part of level.comment and spacing may differ. The object lists are
    // compared as well, since they are what gets built.
    EXPECT_EQ(tools::levels::WriteLevelSource(*again.level),
              tools::levels::WriteLevelSource(level));
    EXPECT_EQ(tools::levels::ObjectListOf(*again.level), tools::levels::ObjectListOf(level));
}

TEST(LevelSourceTest, TheObjectListIsTheBoardTheGameReads) {
    // The records, read back as the game's reading loop would, give the board as drawn.
    const auto level = ParseLevelSource(kSource).level;
    ASSERT_TRUE(level);
    const auto start =
        solver::StateOfRecords(solver::ReadLevelRecords(tools::levels::ObjectListOf(*level)));
    ASSERT_TRUE(start.state) << start.problems.front();
    const auto& s = *start.state;
    EXPECT_EQ(s.layout->columns, 4);
    EXPECT_FALSE(s.layout->IsCell({3, 1}));
    ASSERT_EQ(s.blocks.size(), 2u);
    // A block stands at its first cell and its other cells are offsets from there: (2, 1) becomes
    // (1, 0) from (1, 1).
    EXPECT_EQ(s.blocks[0].at, (engine::Vector2Int{1, 1}));
    EXPECT_EQ(s.blocks[0].cells[1].offset, (engine::Vector2Int{1, 0}));
    EXPECT_EQ(s.blocks[0].cells[1].id, 2);
    // A gate opens for its own colour only: the one at (0, 0) has colour 1, so it stays shut for
    // colour 0.
    EXPECT_TRUE(s.layout->OpenGate({0, 0}, 1));
    EXPECT_FALSE(s.layout->OpenGate({0, 0}, 0));
}

TEST(LevelSourceTest, MistakesAreNamedByLine) {
    const struct {
        const char* text;
        const char* problem;
    } cases[] = {
        {"board\n . .\n . . .\n", "line 3: a row of 3 cells; the first has 2"},
        {"board\n . ?\n", "line 2: '?' is no cell"},
        {"board\n . a\nblocks\n a\n", "line 4: block a has 1 cells and 0 cups"},
        {"board\n . a\n", "line 2: block a is drawn but not listed under blocks"},
        {"board\n . .\nblocks\n b 1\n", "line 4: block b is not drawn on the board"},
        {"board\n . a\nblocks\n a 1\n a 1\n", "line 5: block a is listed twice"},
        {"board\n . a\nblocks\n a x\n", "line 4: \"x\" is no colour"},
        {"board\n . .\ngates\n 0 0 up 1\n", "line 4: \"up\" is no side"},
        {"board\n . .\ngates\n 5 0 left 1\n",
         "line 4: gate cell (5, 0) is not on the board's grid"},
        {"board\n - .\ngates\n 0 0 left 1\n", "line 4: gate cell (0, 0) is a hole"},
        {"board\n . .\ngates\n 0 0 left\n", "line 4: a gate is: column row side colour"},
        {"hello\nboard\n .\n", "line 1: \"hello\" before any section"},
        {"# only a comment\n", "line 1: no board"},
    };
    for (const auto& c : cases) {
        const auto read = ParseLevelSource(c.text);
        EXPECT_FALSE(read.level) << c.text;
        ASSERT_FALSE(read.problems.empty()) << c.text;
        // Only the start of the first problem is compared, so a message may go on and further
        // problems may follow.
        EXPECT_EQ(read.problems.front().rfind(c.problem, 0), 0u)
            << c.text << "\ngave: " << read.problems.front();
    }
}

TEST(LevelSourceTest, AnOversizedBoardIsRefusedBeforeAnythingIsBuilt) {
    std::string text = "board\n";
    // One row and one column more than the limit of 64. The single problem expected below shows
    // that the reader gives up on the board as a whole instead of complaining line by line.
    for (int r = 0; r < 65; ++r) text += std::string(65, '.') + "\n";
    const auto read = ParseLevelSource(text);
    EXPECT_FALSE(read.level);
    ASSERT_EQ(read.problems.size(), 1u);
    EXPECT_NE(read.problems[0].find("larger than 64 x 64"), std::string::npos);
}

}  // namespace
