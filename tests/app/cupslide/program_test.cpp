#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/scratch_folder.h"
#include "lib/serialisation/aes_utility.h"
#include "program_run.h"
#include "tools/levels/level_source.h"

namespace {

// Level 1: the orange cup at the top right out through the orange gate on the left, then the
// blue one at the bottom left out on the right.
constexpr const char* kLevelOneSolution =
    "# block at (2, 3) left along the top row, then down onto the gate cell\n"
    "20 drag 2 3 0 3\n"
    "35 drag 0 3 0 2\n"
    "50 drag 0 0 2 0\n"
    "65 drag 2 0 2 1\n";

// The numbers of the level texts the game ships.
std::vector<int> ShippedLevels() {
    std::vector<int> out;
    for (const auto& e : std::filesystem::directory_iterator(
             std::filesystem::path(CUPSLIDE_SOURCE_DIR) / "resources" / "Data"))
        out.push_back(std::stoi(e.path().stem().string()));
    std::sort(out.begin(), out.end());
    return out;
}

class ProgramTest : public ::testing::Test {
  protected:
    std::vector<std::string> Args(std::vector<std::string> more) const {
        std::vector<std::string> args{"--prefs", (scratch_ / "prefs.sqlite").string()};
        args.insert(args.end(), more.begin(), more.end());
        return args;
    }
    ScratchFolder scratch_;
};

TEST_F(ProgramTest, HeadlessRunBuildsTheFirstLevelAndExitsCleanly) {
    const ProgramRun run = RunGame(Args({"--headless", "--frames", "30"}));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.Says("cupslide: level 1 built: 2 blocks, 2 cups")) << run.output;
    EXPECT_TRUE(run.Says("cupslide: level 1: 0 of 2 cups delivered")) << run.output;
    EXPECT_FALSE(run.Says("error:")) << run.output;
}

TEST_F(ProgramTest, ScriptedDragsDeliverEveryCupOfTheFirstLevel) {
    const auto script = scratch_.Write("solve.txt", kLevelOneSolution);
    const ProgramRun run = RunGame(Args({"--headless", "--frames", "120", "--script", script}));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.Says("cupslide: level 1: 2 of 2 cups delivered")) << run.output;
}

TEST_F(ProgramTest, ScriptRunEndsAFewFramesAfterItsLastEventUnlessFramesSaysOtherwise) {
    // The last drag lets go at frame 76, past the second that an unscripted run lasts.
    const auto script = scratch_.Write("solve.txt", kLevelOneSolution);
    const ProgramRun whole = RunGame(Args({"--headless", "--script", script}));
    EXPECT_EQ(whole.exitCode, 0) << whole.output;
    EXPECT_TRUE(whole.Says("cupslide: level 1: 2 of 2 cups delivered")) << whole.output;

    const ProgramRun cut = RunGame(Args({"--headless", "--frames", "60", "--script", script}));
    EXPECT_TRUE(cut.Says("cupslide: level 1: 1 of 2 cups delivered")) << cut.output;
}

TEST_F(ProgramTest, WithoutADisplayTheGameSaysSoAndNamesHeadless) {
    const ProgramRun run = RunGame(Args({"--frames", "5"}), Display::None);
    EXPECT_NE(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.Says("needs a display")) << run.output;
    EXPECT_TRUE(run.Says("--headless")) << run.output;
    EXPECT_FALSE(run.Says("built")) << "nothing starts without the window";
}

TEST_F(ProgramTest, ASeedMakesTheLevelDrawnFromThePoolTheSameEveryRun) {
    // Level 6 has no file of its own: one of the shipped levels is drawn for it.
    for (const char* seed : {"1", "2", "3"}) {
        std::string built[2];
        for (std::string& line : built) {
            const ProgramRun run =
                RunGame(Args({"--headless", "--frames", "2", "--level", "6", "--seed", seed}));
            ASSERT_EQ(run.exitCode, 0) << run.output;
            const std::size_t at = run.output.find("level 6 built");
            ASSERT_NE(at, std::string::npos) << run.output;
            line = run.output.substr(at, run.output.find('\n', at) - at);
        }
        EXPECT_EQ(built[0], built[1]) << "seed " << seed;
    }
}

TEST_F(ProgramTest, DragThatStopsShortOfTheGateDeliversNothing) {
    // Along the top row only: the block never reaches the gate cell below.
    const auto script = scratch_.Write("short.txt", "20 drag 2 3 0 3\n");
    const ProgramRun run = RunGame(Args({"--headless", "--frames", "40", "--script", script}));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.Says("cupslide: level 1: 0 of 2 cups delivered")) << run.output;
}

TEST_F(ProgramTest, EveryShippedLevelBuildsWithoutErrors) {
    for (int level : ShippedLevels()) {
        const ProgramRun run =
            RunGame(Args({"--headless", "--frames", "20", "--level", std::to_string(level)}));
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_TRUE(run.Says("cupslide: level " + std::to_string(level) + " built")) << run.output;
        EXPECT_FALSE(run.Says("error:")) << run.output;
        EXPECT_FALSE(run.Says("warning:")) << run.output;
    }
}

TEST_F(ProgramTest, SolutionScriptsClearTheTutorialAndAPoolLevel) {
    // Cups per level, as the level's blocks list them; the scripts are the solver's plans
    // (cupslide-levels solve --script).
    const std::pair<int, int> cups[] = {{1, 2}, {2, 3}, {3, 4}, {4, 8}, {5, 10}, {7, 16}};
    for (const auto& [level, all] : cups) {
        const std::string n = std::to_string(level);
        const std::string solution =
            std::string(CUPSLIDE_SOURCE_DIR) + "/tests/app/cupslide/solutions/" + n + ".txt";
        const ProgramRun run = RunGame(Args({"--headless", "--level", n, "--script", solution}));
        EXPECT_EQ(run.exitCode, 0) << run.output;
        const std::string a = std::to_string(all);
        EXPECT_TRUE(run.Says("cupslide: level " + n + ": " + a + " of " + a + " cups delivered"))
            << run.output;
    }
}

TEST_F(ProgramTest, AutoplayClearsTheLevelsOneAfterAnother) {
    const ProgramRun run = RunGame(Args({"--headless", "--autoplay", "--frames", "1500"}));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    std::size_t from = 0;
    for (int level = 1; level <= 5; ++level) {
        const std::string line = "cupslide: level " + std::to_string(level) + " cleared";
        const std::size_t at = run.output.find(line, from);
        ASSERT_NE(at, std::string::npos) << line << " (in order)\n" << run.output;
        from = at;
    }
    EXPECT_FALSE(run.Says("autoplay finds no way")) << run.output;
}

TEST_F(ProgramTest, AutoplayClearsEveryShippedLevelWithTheSolversPlan) {
    // The solver plans on its own board state and the game's components carry every drop out
    // through pointer drags: a level cleared is one on which the two agreed throughout.
    for (int level : ShippedLevels()) {
        const std::string n = std::to_string(level);
        const ProgramRun run =
            RunGame(Args({"--headless", "--autoplay", "--level", n, "--frames", "900"}));
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_TRUE(run.Says("cupslide: level " + n + " cleared")) << run.output;
        EXPECT_FALSE(run.Says("autoplay finds no way")) << run.output;
    }
}

TEST_F(ProgramTest, AutoplayGivesUpOnALevelThatCannotBeCleared) {
    // Level 1 with every gate taking a colour no cup has.
    auto source = tools::levels::ParseLevelSource(
        ScratchFolder::Read(std::string(CUPSLIDE_SOURCE_DIR) + "/levels/1.level"));
    ASSERT_TRUE(source.level);
    for (auto& gate : source.level->gates) gate.gate.idType = 5;
    const auto level = tools::levels::ObjectListOf(*source.level);

    ScratchFolder resources;
    std::filesystem::copy(std::string(CUPSLIDE_SOURCE_DIR) + "/resources", resources.path(),
                          std::filesystem::copy_options::recursive);
    resources.Write("Data/1.txt", Wyx::Json::AESUtility::Encrypt(level.dump()));
    const ProgramRun run = RunGame(Args(
        {"--headless", "--autoplay", "--frames", "60", "--resources", resources.path().string()}));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.Says("cupslide: autoplay finds no way to clear level 1 from here"))
        << run.output;
    EXPECT_TRUE(run.Says("cupslide: level 1: 0 of 2 cups delivered")) << run.output;
}

TEST_F(ProgramTest, AutoplayAndAScriptCannotBothDriveThePointer) {
    const auto script = scratch_.Write("drag.txt", "20 drag 2 3 0 3\n");
    const ProgramRun run = RunGame(Args({"--headless", "--autoplay", "--script", script}));
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_TRUE(run.Says("--autoplay and --script both drive the pointer")) << run.output;
}

TEST_F(ProgramTest, BrokenScriptLineIsReportedWithItsNumberAndNothingRuns) {
    struct Case {
        const char* script;
        const char* says;
    };
    const Case cases[] = {
        {"20 drag 2 3 0 3\n21 jump 1 1\n", "solve.txt:2: unknown event \"jump\""},
        {"20 down 2\n", "solve.txt:1: down takes two numbers: x z"},
        {"0 down 2 3\n", "solve.txt:1: the frame must lie in 1.."},
        {"down 2 3\n", "solve.txt:1: expected a frame number first"},
        {"20 up 1 1 extra\n", "solve.txt:1: unexpected \"extra\""},
    };
    for (const Case& c : cases) {
        const auto script = scratch_.Write("solve.txt", c.script);
        const ProgramRun run = RunGame(Args({"--headless", "--script", script}));
        EXPECT_EQ(run.exitCode, 2) << c.script << run.output;
        EXPECT_TRUE(run.Says(c.says)) << c.script << run.output;
        EXPECT_FALSE(run.Says("built")) << "nothing is built before the script is checked";
    }
}

TEST_F(ProgramTest, ResourceFolderWithoutTheGameSceneStopsWithAClearError) {
    const ProgramRun run = RunGame(Args({"--headless", "--resources", scratch_.path().string()}));
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_TRUE(run.Says("the game scene \"Scenes/Game\" could not be loaded")) << run.output;
}

TEST_F(ProgramTest, LevelTextThatIsNoPlayableLevelStopsWithAClearError) {
    struct Case {
        std::string text;
        const char* says;
    };
    const Case cases[] = {
        {"this is not Base64 of anything", "level 1 cannot be read"},
        {Wyx::Json::AESUtility::Encrypt("{\"not\": \"a list\"}"), "level 1 cannot be read"},
        {Wyx::Json::AESUtility::Encrypt("[]"), "level 1 has no board"},
    };
    const std::filesystem::path shipped = std::string(CUPSLIDE_SOURCE_DIR) + "/resources";
    for (const Case& c : cases) {
        ScratchFolder resources;
        std::filesystem::copy(shipped, resources.path(), std::filesystem::copy_options::recursive);
        std::filesystem::remove_all(resources / "Data");
        resources.Write("Data/1.txt", c.text);
        const ProgramRun run =
            RunGame(Args({"--headless", "--resources", resources.path().string()}));
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_TRUE(run.Says(c.says)) << run.output;
    }
}

TEST_F(ProgramTest, ScreenshotNeedsAWindow) {
    const ProgramRun run =
        RunGame(Args({"--headless", "--screenshot", (scratch_ / "s.png").string()}));
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_FALSE(std::filesystem::exists(scratch_ / "s.png"));
}

}  // namespace
