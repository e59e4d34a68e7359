// The level tool's build, check, solve and generate commands, run as an author runs them.
#include "game/blocks/part_drag_info.h"
#include "game/blocks/part_select_info.h"
#include "game/board/quad_map_info.h"
#include "levels_fixture.h"
#include "lib/serialisation/aes_utility.h"
#include "lib/serialisation/record_json.h"
#include "tools/levels/level_source.h"

namespace {

using levels_test::LevelsTest;
using levels_test::ToolRun;
using Wyx::Json::AESUtility;

// A small sound level: the orange cup walks left onto its gate, the blue one drops down.
constexpr const char* kLevel = R"(board
  . . a
  b . .
gates
  0 1 left 0
  0 0 bottom 1
blocks
  a 0
  b 1
)";

// Writes level files into the scratch folder for the commands to read. In these tests a drawn
// source is stored as .level and an encrypted object list as .txt, apart from files that are
// broken on purpose.
class LevelCommandsTest : public LevelsTest {
  protected:
    std::string Level(const std::string& name, const std::string& text) {
        return scratch_.Write(name, text).string();
    }
    // kLevel's object list, changed by `edit`, as a level text.
    std::string EditedLevel(const std::string& name,
                            const std::function<void(nlohmann::ordered_json&)>& edit) {
        // The list holds the board at index 0 and the blocks after it, so in kLevel l[1] is block
        // a at (2, 1) and l[2] is block b at (0, 0). The parse result is dereferenced unchecked,
        // so kLevel must stay a valid source.
        auto list = tools::levels::ObjectListOf(*tools::levels::ParseLevelSource(kLevel).level);
        edit(list);
        return Level(name, AESUtility::Encrypt(list.dump()));
    }
    // Counts newline characters, so a last line without one is not counted.
    static int Lines(const std::string& s) {
        return static_cast<int>(std::count(s.begin(), s.end(), '\n'));
    }
};

TEST_F(LevelCommandsTest, CheckPassesASoundLevelAndNamesEveryProblemOfOthers) {
    const ToolRun sound = Run({"check", Level("ok.level", kLevel)});
    EXPECT_EQ(sound.status, 0) << sound.out << sound.err;
    EXPECT_EQ(sound.out, "");

    // Each case breaks one thing and names the line it must produce. The object list cases change
    // kLevel, while the others are small sources of their own. Blocks and their cells are numbered
    // from 1 in the messages, but board cells are given as (column, row) from 0. In the last case
    // the block fills both cells of a single column: its lower cup would have to rise to row 1 to
    // reach the top gate, which would push the upper cup off the board.
    const struct {
        std::string file;
        const char* problem;
    } cases[] = {
        {EditedLevel("template.txt", [](auto& l) { l[1][0]["Info0"]["nameId"] = "Teapot"; }),
         "template \"Teapot\" is not in ObjCreateLevel/"},
        {EditedLevel("off.txt", [](auto& l) { l[1][0]["Info0"]["Position"]["x"] = 7; }),
         "block 1: cell 1 lies over no board cell"},
        {EditedLevel("overlap.txt",
                     [](auto& l) { l[2][0]["Info0"]["Position"] = l[1][0]["Info0"]["Position"]; }),
         "block 2 and block 1 both cover board cell (2, 1)"},
        {Level("colour.level", "board\n . a\ngates\n 0 0 left 7\nblocks\n a 7\n"),
         "content id 7 has no definition in Scriptable/Inside"},
        {Level("look.level", "board\n . a\ngates\n 0 0 left 7\nblocks\n a 7\n"),
         "content id 7 has no cup look (the cup has 6)"},
        {Level("inner.level", "board\n . a\ngates\n 0 0 right 0\nblocks\n a 0\n"),
         "board cell (0, 0): the gate on its right side faces board cell (1, 0) and never opens"},
        {Level("nogate.level", "board\n . a\ngates\n 0 0 left 1\nblocks\n a 0\n"),
         "content id 0: 1 cups and no open gate of that colour"},
        {Level("unreached.level", "board\n a .\n a .\ngates\n 0 1 top 0\nblocks\n a 0 0\n"),
         "block 1: the cup of content id 0 at (0, 0) reaches no open gate of its colour"},
    };
    for (const auto& c : cases) {
        const ToolRun run = Run({"check", c.file});
        EXPECT_EQ(run.status, 1) << c.file;
        // Looks for the whole line, from file name to newline, but allows other lines beside it.
        // The colour and look cases rely on this: they hold the same text and each expects a
        // different line from it.
        EXPECT_NE(run.out.find(c.file + ": " + c.problem + "\n"), std::string::npos)
            << c.file << " gave:\n"
            << run.out;
    }
}

TEST_F(LevelCommandsTest, FilesThatAreNoLevelGetOneLineNamingThemFromEveryCommand) {
    // Ends up as 101 opening brackets with none closed, which tests the reader on deep nesting as
    // well as on unfinished JSON.
    std::string deep = "[";
    for (int i = 0; i < 100; ++i) deep += "[";
    const std::string files[] = {
        Level("text.txt", "this is not a level at all"),
        Level("key.txt",
              [] {
                  // Encrypts a valid empty list under another key, so only the key is wrong.
                  // SetKeyIV changes shared state, and the defaults must be back before the lambda
                  // returns, because the array entries after this one and the commands themselves
                  // encrypt and decrypt with them.
                  AESUtility::SetKeyIV("abcdefghijklmnopqrstuvwxyz012345", "0123456789abcdef");
                  const std::string other = AESUtility::Encrypt("[]");
                  AESUtility::SetKeyIV(AESUtility::DefaultKey, AESUtility::DefaultIV);
                  return other;
              }()),
        Level("json.txt", AESUtility::Encrypt("{not json")),
        Level("object.txt", AESUtility::Encrypt("{\"a\": 1}")),
        Level("deep.txt", AESUtility::Encrypt(deep)),
        Level("huge.txt", std::string(5u << 20, 'A')),
        Level("broken.level", "board\n . a\n"),
    };
    for (const std::string& f : files) {
        for (const char* command : {"check", "solve"}) {
            const ToolRun run = Run({command, f});
            EXPECT_EQ(run.status, 1) << command << " " << f;
            // One line a file, beginning with its path, lets an author check many files at once
            // and still see which one is meant. Even the deeply nested and the 5 MiB file must not
            // give more.
            EXPECT_EQ(Lines(run.out), 1) << command << " " << f << ":\n" << run.out;
            EXPECT_EQ(run.out.rfind(f + ": ", 0), 0u) << command << " " << f << ":\n" << run.out;
        }
    }
    // Index 6 is broken.level, the only source text in the array, so keep it last or change the
    // index. Its block a is drawn but never listed, and a source with a problem must not leave a
    // built text behind.
    const ToolRun build = Run({"build", "--out", scratch_.path().string(), files[6]});
    EXPECT_EQ(build.status, 1);
    EXPECT_EQ(build.out.rfind(files[6] + ": line 2: block a is drawn", 0), 0u) << build.out;
    EXPECT_FALSE(std::filesystem::exists(scratch_.path() / "broken.txt"));
}

TEST_F(LevelCommandsTest, HostileObjectListsAreReadWithinBounds) {
    // Entries of the wrong shape and a board far too large are problems, not crashes.
    const std::string file = Level(
        "hostile.txt",
        AESUtility::Encrypt(
            R"([7, [], [{"Info0": {"nameId": "PartSelect", "MapSize": {"m_X": 100000, "m_Y": 3},
        "sAllQuadInfo": "[[{\"Info0\": 5}]]"}}]])"));
    // The problems are looked for in the output of a single run, so the check has to carry on
    // after the first bad entry. List entries are numbered from 0 here: 7 is entry 0, the empty
    // array entry 1 and the board entry 2.
    const ToolRun run = Run({"check", file});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find(file + ": entry 0 is not an object entry"), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find(file + ": entry 2 (board): cell entry 0 is not an object entry"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("MapSize (100000, 3) is outside 1..256"), std::string::npos) << run.out;
    // Solve gets the same file, as it must also refuse the list instead of building a board 100000
    // cells wide.
    EXPECT_EQ(Run({"solve", file}).status, 1);
}

TEST_F(LevelCommandsTest, ABoardOfThousandsOfBlocksStopsAtALowerBoundAndSaysSo) {
    // 60 x 60 cells with gates down the left side, and 2,000 one-cup blocks: every board
    // state is 2,000 words, so the search keeps fewer of them than it is asked to.
    auto cells = nlohmann::ordered_json::array();
    for (int x = 0; x < 60; ++x)
        for (int y = 0; y < 60; ++y) {
            QuadMapInfo cell;
            cell.nameId = "QuadMap";
            cell.Position = {static_cast<float>(x), 0.0f, static_cast<float>(y)};
            cell.MapPos = {x, y};
            // Only column 0 gets a gate, opening left for colour 0, which is the colour of the
            // cups below.
            if (x == 0) cell.lGateOut.push_back({TypeDirQuad::Left, 0});
            cells.push_back(
                nlohmann::ordered_json::array({{{"Info0", Wyx::Json::RecordToJson(cell)}}}));
        }
    PartSelectInfo board;
    board.nameId = "PartSelect";
    board.sAllQuadInfo = cells.dump();
    board.MapSize = {60, 60};
    auto list = nlohmann::ordered_json::array(
        {nlohmann::ordered_json::array({{{"Info0", Wyx::Json::RecordToJson(board)}}})});
    const std::string cup = R"([[{"Info0":{"nameId":"QuadDrag","IdInside":0}}]])";
    for (int i = 0; i < 2000; ++i) {
        PartDragInfo block;
        block.nameId = "PartDrag";
        // Spreads the blocks over columns 1 to 59, row by row, so no two share a cell and column 0
        // stays free. Block i = 1999 lands at column 1 + 1999 % 59 = 53, row 1999 / 59 = 33, well
        // inside the 60 rows.
        block.Position = {static_cast<float>(1 + i % 59), 0.0f, static_cast<float>(i / 59)};
        block.sAllQuadInfo = cup;
        list.push_back(
            nlohmann::ordered_json::array({{{"Info0", Wyx::Json::RecordToJson(block)}}}));
    }
    const std::string file = Level("crowd.txt", AESUtility::Encrypt(list.dump()));
    // Shows that the level itself is sound, so the failure of solve below comes from the size of
    // the search and not from the level.
    EXPECT_EQ(Run({"check", file}).out, "");
    const ToolRun run = Run({"solve", file});
    EXPECT_EQ(run.status, 1);
    // The count is compared exactly and depends on the size of a state: 8388 states of 2,000 words
    // are about 16.8 million words. Changing the number of blocks here, or how a state is stored,
    // changes the expected number.
    EXPECT_EQ(run.out,
              file + ": no plan within 8388 states (the bound; --max-states searches further)\n");
}

TEST_F(LevelCommandsTest, SolvePrintsTheShortestPlanOrWhyThereIsNone) {
    const ToolRun run = Run({"solve", Level("ok.level", kLevel)});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find(": shortest plan 2 drops, "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("  1. block 1 (a): (2, 1) -> (0, 1)\n"), std::string::npos) << run.out;
    // Block b already stands over its gate, so its drop starts and ends at (0, 0). It still counts
    // as a drop, which makes the plan two drops long.
    EXPECT_NE(run.out.find("  2. block 2 (b): (0, 0) -> (0, 0)\n"), std::string::npos) << run.out;

    const ToolRun script = Run({"solve", "--script", Level("ok2.level", kLevel)});
    // The script must start at the first character, with no summary line before it, so that the
    // output can be used as it stands. The drag then begins on block a at (2, 1) and its first
    // move goes a fifth of a cell left, to 1.80.
    EXPECT_EQ(script.out.rfind("40 tap UiMenu.ClickPlay\n", 0), 0u) << script.out;
    EXPECT_NE(script.out.find("80 down 2 1\n81 move 1.80 1.00\n"), std::string::npos) << script.out;

    // Stuck: the orange cup's only way to its gate is through a hole.
    const ToolRun stuck =
        Run({"solve", Level("stuck.level", "board\n . - a\ngates\n 0 0 left 0\nblocks\n a 0\n")});
    EXPECT_EQ(stuck.status, 1);
    // "Cannot be cleared" means the search ran out of reachable states, which is a proof. "No plan
    // within" in the next case only means that it stopped at its bound, so the two messages must
    // stay distinct.
    EXPECT_NE(stuck.out.find(": cannot be cleared ("), std::string::npos) << stuck.out;

    // A wide open board searched with a tiny bound stops there and says so.
    const ToolRun bounded = Run({"solve", "--max-states", "5",
                                 Level("open.level",
                                       "board\n a . . .\n . b . .\n . . c .\n . . . .\ngates\n 0 0 "
                                       "left 0\n 3 3 right 1\nblocks\n a 0\n b 1\n c 0\n")});
    EXPECT_EQ(bounded.status, 1);
    EXPECT_NE(bounded.out.find(": no plan within 5 states (the bound"), std::string::npos)
        << bounded.out;
}

TEST_F(LevelCommandsTest, BuildWritesEverySourceAsTheLevelTextTheGameReads) {
    const auto sources = scratch_.path() / "sources";
    ScratchFolder::WriteFile(sources / "3.level", kLevel);
    ScratchFolder::WriteFile(sources / "4.level", kLevel);
    const auto out = scratch_.path() / "Data";
    std::filesystem::create_directories(out);
    const ToolRun run = Run({"build", "--levels", sources.string(), "--out", out.string()});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_NE(run.err.find("built 2 level texts"), std::string::npos) << run.err;
    // Solving the built file goes through decryption and the object list, so the same two-drop
    // plan as for kLevel shows that nothing was lost in the build.
    const ToolRun decrypted = Run({"solve", (out / "4.txt").string()});
    EXPECT_EQ(decrypted.status, 0) << decrypted.out;
    EXPECT_NE(decrypted.out.find("shortest plan 2 drops"), std::string::npos) << decrypted.out;
}

TEST_F(LevelCommandsTest, GenerateGivesTheSameFairLevelsForTheSameSeed) {
    const auto first = scratch_.path() / "a", second = scratch_.path() / "b";
    const std::vector<std::string> options{"--seed",       "7",    "--count", "4",
                                           "--columns",    "5",    "--rows",  "6",
                                           "--difficulty", "easy", "--first", "11"};
    // Only the output folder differs between the two runs, so any difference between their files
    // would come from the generator.
    auto args = [&](const std::filesystem::path& out) {
        std::vector<std::string> a{"generate", "--out", out.string()};
        a.insert(a.end(), options.begin(), options.end());
        return a;
    };
    const ToolRun one = Run(args(first)), two = Run(args(second));
    ASSERT_EQ(one.status, 0) << one.err;
    ASSERT_EQ(two.status, 0) << two.err;
    std::set<std::string> boards;
    for (int n = 11; n <= 14; ++n) {
        const std::string name = std::to_string(n) + ".level";
        const std::string text = ScratchFolder::Read(first / name);
        EXPECT_EQ(text, ScratchFolder::Read(second / name)) << name;
        // Cuts off whatever precedes the first "board", so levels that differ only in their
        // leading comment count as one. The set drops duplicates, and its size of 4 at the end
        // proves four different boards.
        boards.insert(text.substr(text.find("board")));
        const ToolRun check = Run({"check", (first / name).string()});
        EXPECT_EQ(check.status, 0) << check.out;
        const ToolRun solve = Run({"solve", (first / name).string()});
        ASSERT_EQ(solve.status, 0) << solve.out;
        // The easy band: four to six drops.
        const auto at = solve.out.find("shortest plan ");
        // "shortest plan " is 14 characters long, so at + 14 is where the number starts, and stoi
        // stops at the space after it: "shortest plan 5 drops" gives 5.
        const int drops = std::stoi(solve.out.substr(at + 14));
        EXPECT_GE(drops, 4) << name;
        EXPECT_LE(drops, 6) << name;
    }
    EXPECT_EQ(boards.size(), 4u) << "four different boards";
    // With --first 11 and --count 4 the files are 11 to 14, so a file 15 would be one too many.
    EXPECT_FALSE(std::filesystem::exists(first / "15.level"));

    // Keeps the size, difficulty and first number of the runs above, so that file 11 can be
    // compared between the seeds.
    const ToolRun otherSeed =
        Run({"generate", "--seed", "8", "--count", "1", "--out", (scratch_.path() / "c").string(),
             "--first", "11", "--columns", "5", "--rows", "6", "--difficulty", "easy"});
    ASSERT_EQ(otherSeed.status, 0);
    EXPECT_NE(ScratchFolder::Read(scratch_.path() / "c" / "11.level"),
              ScratchFolder::Read(first / "11.level"));
}

TEST_F(LevelCommandsTest, GenerateRefusesOptionsItCannotMeet) {
    // A lower limit of 9 drops with an upper limit of 3 leaves no level to find, so the command
    // must say so at once instead of searching.
    const ToolRun run = Run({"generate", "--seed", "1", "--count", "1", "--out",
                             scratch_.path().string(), "--min-drops", "9", "--max-drops", "3"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("--min-drops must be at least 1 and at most --max-drops"),
              std::string::npos)
        << run.err;
}

}  // namespace
