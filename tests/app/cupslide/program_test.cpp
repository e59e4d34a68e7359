/*
 * Runs the built game as a separate process, nearly always headless, and judges it by its exit
 * code, by phrases in its output and by the level left in its profile. A test writes the script or
 * resource folder it needs, passes its options through Args so that the run uses the test's own
 * profile, and searches the text that RunGame returns. RunGame waits for the game to end, so the
 * profile is read only after the game has finished with it. In these tests exit code 2 goes with
 * options or scripts refused before play, and 1 with a missing scene or a level autoplay cannot
 * clear.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/prefs/player_prefs.h"
#include "engine/scratch_folder.h"
#include "lib/serialisation/aes_utility.h"
#include "program_run.h"
#include "tools/levels/level_source.h"

namespace {

// Play tapped on the menu once it has shown, then level 1: the orange cup at the top right out
// through the orange gate on the left, then the blue one at the bottom left out on the right.
constexpr const char* kLevelOneSolution =
    "40 tap UiMenu.ClickPlay\n"
    "# block at (2, 3) left along the top row, then down onto the gate cell\n"
    "80 drag 2 3 0 3\n"
    "95 drag 0 3 0 2\n"
    "110 drag 0 0 2 0\n"
    "125 drag 2 0 2 1\n";

// Level 1 as it starts: an orange cup (content id 0) and a blue one (1) to go.
constexpr const char* kLevelOneUntouched = "cups to go 0:1 1:1";

// The numbers of the level texts the game ships.
std::vector<int> ShippedLevels() {
    // Each file's stem has to begin with a number, since std::stoi throws on one that does not:
    // "12.txt" gives 12.
    std::vector<int> out;
    for (const auto& e : std::filesystem::directory_iterator(
             std::filesystem::path(CUPSLIDE_SOURCE_DIR) / "resources" / "Data"))
        out.push_back(std::stoi(e.path().stem().string()));
    // A directory iterator promises no order. Sorting the numbers rather than the names also puts
    // 10 after 9.
    std::sort(out.begin(), out.end());
    return out;
}

// GoogleTest builds a new fixture object for each test, so tests do not share scratch_ or the
// profile in it. Runs within one test do share them, and some tests rely on that to carry progress
// from one run to the next.
class ProgramTest : public ::testing::Test {
  protected:
    std::filesystem::path Store() const { return scratch_ / "prefs.sqlite"; }
    // Puts the profile option in front of the test's own options: Args({"--headless"}) gives
    // --prefs, the store's path, --headless. A run started without it would use the data folder
    // that all runs share.
    std::vector<std::string> Args(std::vector<std::string> more) const {
        std::vector<std::string> args{"--prefs", Store().string()};
        args.insert(args.end(), more.begin(), more.end());
        return args;
    }
    // The level stored in the player's profile, as its text.
    std::string StoredLevel() const {
        // PlayerPrefs is reached through static calls, so the store is opened just for this read
        // and closed again before a later run of the game uses the same file. "(none)" comes back
        // when no level is stored, which keeps that case apart from a real level.
        engine::PlayerPrefs::Open(Store());
        const std::string level = engine::PlayerPrefs::GetString("Level", "(none)");
        engine::PlayerPrefs::Close();
        return level;
    }
    // Matches anywhere in the text, not just at whole lines; callers end `line` with a newline to
    // tie the match to a line's end. The search resumes one character after each hit.
    static std::size_t Count(const std::string& text, const std::string& line) {
        std::size_t n = 0;
        for (std::size_t at = text.find(line); at != std::string::npos;
             at = text.find(line, at + 1))
            ++n;
        return n;
    }
    // The program's last line on the game as it stands.
    static std::string End(const ProgramRun& run) {
        // Searches from the back, so the last such line counts if there are several.
        const std::size_t at = run.output.rfind("cupslide: at the end: ");
        if (at == std::string::npos) return "(no end line)";
        // When no newline follows, find gives npos and the length becomes huge; substr then stops
        // at the end of the text.
        return run.output.substr(at, run.output.find('\n', at) - at);
    }
    ScratchFolder scratch_;
};

// The whole end line is compared. The clock still reads the full 90.00 s after 30 frames because
// time does not run while the menu is shown.
TEST_F(ProgramTest, HeadlessRunShowsTheMenuWithTheFirstLevelBehindIt) {
    const ProgramRun run = RunGame(Args({"--headless", "--frames", "30"}));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(End(run), std::string("cupslide: at the end: screen menu, level =====Level1=====, "
                                    "90.00 s left, ") +
                            kLevelOneUntouched)
        << run.output;
    // Exit code 0 does not rule out logged errors: a won level exits with 0 and still prints
    // "error: Win". These checks therefore suit only runs that neither win nor lose.
    EXPECT_FALSE(run.Says("error:")) << run.output;
    EXPECT_FALSE(run.Says("warning:")) << run.output;
}

// No --frames is given, so the script alone decides how long the run lasts. The win must be logged
// exactly once and must move the stored level from 1 to 2.
TEST_F(ProgramTest, ScriptThatTapsPlayAndClearsTheFirstLevelWinsIt) {
    const auto script = scratch_.Write("solve.txt", kLevelOneSolution);
    const ProgramRun run = RunGame(Args({"--headless", "--script", script}));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Count(run.output, "error: Win\n"), 1u) << run.output;
    EXPECT_TRUE(run.Says("at the end: screen end, level =====Level1=====")) << run.output;
    EXPECT_TRUE(run.Says("cups to go 0:0 1:0")) << run.output;
    EXPECT_EQ(StoredLevel(), "2");
}

TEST_F(ProgramTest, ScriptRunEndsAFewFramesAfterItsLastEventUnlessFramesSaysOtherwise) {
    // The last drag lets go at frame 136, well past the second an unscripted run lasts.
    const auto script = scratch_.Write("solve.txt", kLevelOneSolution);
    // Stopping at frame 120 keeps the drag at 125 from starting, so the blue cup stays (1:1),
    // while the drags at 80 and 95 have already delivered the orange one (0:0).
    const ProgramRun cut = RunGame(Args({"--headless", "--frames", "120", "--script", script}));
    EXPECT_TRUE(cut.Says("at the end: screen in-game")) << cut.output;
    EXPECT_TRUE(cut.Says("cups to go 0:0 1:1")) << "one cup out by frame 120\n" << cut.output;
}

// Display::None takes the display variables out of the game's environment, so this behaves the
// same on a desktop as on a machine without a screen.
TEST_F(ProgramTest, WithoutADisplayTheGameSaysSoAndNamesHeadless) {
    const ProgramRun run = RunGame(Args({"--frames", "5"}), Display::None);
    EXPECT_NE(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.Says("needs a display")) << run.output;
    EXPECT_TRUE(run.Says("--headless")) << run.output;
    EXPECT_FALSE(run.Says("cupslide: at the end")) << "nothing starts without the window";
}

TEST_F(ProgramTest, ASeedMakesTheLevelDrawnFromThePoolTheSameEveryRun) {
    // Level 6 has no file of its own: one of the shipped levels is drawn for it.
    for (const char* seed : {"1", "2", "3"}) {
        // Holds the end lines of two runs with the same seed. The level is called Level6 whichever
        // one is drawn, so it is the rest of the line, with the cups to go, that ties the
        // comparison to the draw.
        std::string seen[2];
        for (std::string& end : seen) {
            const ProgramRun run =
                RunGame(Args({"--headless", "--frames", "2", "--level", "6", "--seed", seed}));
            ASSERT_EQ(run.exitCode, 0) << run.output;
            end = End(run);
        }
        EXPECT_TRUE(seen[0].find("=====Level6=====") != std::string::npos) << seen[0];
        EXPECT_EQ(seen[0], seen[1]) << "seed " << seed;
    }
}

// Two frames on the menu are too few to win anything, so the 3 found in the profile can only come
// from the option.
TEST_F(ProgramTest, LevelOptionStoresTheLevelInTheProfileBeforeTheSceneStarts) {
    const ProgramRun run = RunGame(Args({"--headless", "--frames", "2", "--level", "3"}));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.Says("at the end: screen menu, level =====Level3=====")) << run.output;
    EXPECT_EQ(StoredLevel(), "3");
}

// This is the solution's first drag without the second, so both cups must still be waiting at the
// end.
TEST_F(ProgramTest, DragThatStopsShortOfTheGateDeliversNothing) {
    // Along the top row only: the block never reaches the gate cell below.
    const auto script = scratch_.Write("short.txt", "40 tap UiMenu.ClickPlay\n80 drag 2 3 0 3\n");
    const ProgramRun run = RunGame(Args({"--headless", "--script", script}));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.Says(std::string("screen in-game, level =====Level1=====")) &&
                run.Says(kLevelOneUntouched))
        << run.output;
}

// Without the R, the same events leave "0:0 1:1". Finding both cups back while the screen is still
// in-game shows a restart and not a return to the menu.
TEST_F(ProgramTest, RPlaysTheLevelAgainFromTheStart) {
    // One cup out, then R.
    const auto script = scratch_.Write(
        "again.txt", "40 tap UiMenu.ClickPlay\n80 drag 2 3 0 3\n95 drag 0 3 0 2\n120 key R\n");
    const ProgramRun run = RunGame(Args({"--headless", "--script", script}));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.Says("screen in-game, level =====Level1=====")) << run.output;
    EXPECT_TRUE(run.Says(kLevelOneUntouched)) << run.output;
}

TEST_F(ProgramTest, EveryShippedLevelBuildsWithoutErrors) {
    // The runs share one profile, but --level sets the stored level anew each time, so no run
    // depends on the one before.
    for (int level : ShippedLevels()) {
        const std::string n = std::to_string(level);
        const ProgramRun run = RunGame(Args({"--headless", "--frames", "20", "--level", n}));
        EXPECT_EQ(run.exitCode, 0) << run.output;
        // The closing "=====" matters: without it, Level1 would also be found in Level10.
        EXPECT_TRUE(run.Says("level =====Level" + n + "=====")) << run.output;
        EXPECT_FALSE(run.Says("error:")) << run.output;
        EXPECT_FALSE(run.Says("warning:")) << run.output;
    }
}

TEST_F(ProgramTest, SolutionScriptsWinTheTutorialAndAPoolLevel) {
    // The scripts tap play, then carry out the solver's plans (cupslide-levels solve --script).
    for (int level : {1, 2, 3, 4, 5, 7}) {
        const std::string n = std::to_string(level);
        const std::string solution =
            std::string(CUPSLIDE_SOURCE_DIR) + "/tests/app/cupslide/solutions/" + n + ".txt";
        const ProgramRun run = RunGame(Args({"--headless", "--level", n, "--script", solution}));
        EXPECT_EQ(run.exitCode, 0) << run.output;
        // As with the hand-written script, the win must be logged once, not merely at least once.
        EXPECT_EQ(Count(run.output, "error: Win\n"), 1u) << "level " << n << "\n" << run.output;
        EXPECT_TRUE(run.Says("at the end: screen end, level =====Level" + n + "====="))
            << run.output;
    }
}

TEST_F(ProgramTest, AutoplayWinsEveryShippedLevelWithTheSolversPlan) {
    // The solver plans on its own board state and the game's components carry every drop out
    // through pointer drags: a level won is one on which the two agreed throughout. Without a
    // window and without --frames, the run ends after the first level.
    for (int level : ShippedLevels()) {
        const std::string n = std::to_string(level);
        const ProgramRun run = RunGame(Args({"--headless", "--autoplay", "--level", n}));
        EXPECT_EQ(run.exitCode, 0) << run.output;
        // The colon after the number keeps "level 1: won" from matching a line about level 11.
        EXPECT_TRUE(run.Says("level " + n + ": won in ")) << run.output;
        EXPECT_FALSE(run.Says("autoplay finds no way")) << run.output;
    }
}

TEST_F(ProgramTest, AutoplayWinsTheFirstFiveLevelsThroughTheScreensThenPlaysFromThePool) {
    const ProgramRun run = RunGame(Args({"--headless", "--autoplay", "--frames", "30000"}));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // Each search starts where the last win was found, so the wins have to appear in the order 1
    // to 5. Starting on the same match is harmless, because the next line looked for has another
    // number.
    std::size_t from = 0;
    for (int level = 1; level <= 5; ++level) {
        const std::string line = "level " + std::to_string(level) + ": won in ";
        const std::size_t at = run.output.find(line, from);
        ASSERT_NE(at, std::string::npos) << line << " (in order)\n" << run.output;
        from = at;
    }
    EXPECT_FALSE(run.Says(": lost")) << run.output;
    EXPECT_FALSE(run.Says("autoplay finds no way")) << run.output;
    EXPECT_EQ(StoredLevel(), "6");

    // The stored level stays 6, and level 6 is drawn from the pool of shipped levels.
    const ProgramRun again =
        RunGame(Args({"--headless", "--autoplay", "--frames", "3000", "--seed", "4"}));
    // This run was given no --level: it starts at 6 because the first run left that in the same
    // store.
    EXPECT_EQ(again.exitCode, 0) << again.output;
    EXPECT_TRUE(again.Says("level 6: won in ")) << again.output;
    EXPECT_EQ(StoredLevel(), "6");
}

// At 60 frames a second, 5400 frames are 90 s since the program started but slightly less of play,
// and 6000 frames are 100 s, which is enough.
TEST_F(ProgramTest, IdleRunLosesTheLevelOnceWhenTheClockRunsOutAfterNinetySeconds) {
    // Play is tapped after the menu has shown, under a second in: 90 s of play have not passed
    // at frame 5400, and have at frame 6000.
    const ProgramRun early = RunGame(Args({"--headless", "--idle", "--frames", "5400"}));
    EXPECT_EQ(early.exitCode, 0) << early.output;
    EXPECT_FALSE(early.Says("Lose")) << early.output;
    EXPECT_TRUE(early.Says("screen in-game")) << early.output;

    const ProgramRun run = RunGame(Args({"--headless", "--idle", "--frames", "6000"}));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // Play starts before frame 60, so the loss comes by about frame 5460. That leaves over 500
    // frames in which a second loss would show up in the counts.
    EXPECT_EQ(Count(run.output, "error: Lose\n"), 1u) << run.output;
    EXPECT_EQ(Count(run.output, "level 1: lost\n"), 1u) << run.output;
    EXPECT_TRUE(run.Says("at the end: screen time-out, level =====Level1=====, 0.00 s left"))
        << run.output;
    EXPECT_NE(StoredLevel(), "2") << "a loss does not advance the level";
}

TEST_F(ProgramTest, AutoplayOnALevelThatCannotBeClearedSaysSoAndLosesIt) {
    // Level 1 with every gate taking a colour no cup has.
    auto source = tools::levels::ParseLevelSource(
        ScratchFolder::Read(std::string(CUPSLIDE_SOURCE_DIR) + "/levels/1.level"));
    // The level is dereferenced below, so a text that does not parse has to end the test here.
    ASSERT_TRUE(source.level);
    for (auto& gate : source.level->gates) gate.gate.idType = 5;
    const auto level = tools::levels::ObjectListOf(*source.level);

    // The altered level goes into a copy, which leaves the repository's resources as they are.
    // RunGame sees --resources among the arguments and does not add its own.
    ScratchFolder resources;
    std::filesystem::copy(std::string(CUPSLIDE_SOURCE_DIR) + "/resources", resources.path(),
                          std::filesystem::copy_options::recursive);
    // Replaces level 1 in the form the game reads, which is the level's JSON, encrypted to text.
    resources.Write("Data/1.txt", Wyx::Json::AESUtility::Encrypt(level.dump()));
    const ProgramRun run =
        RunGame(Args({"--headless", "--autoplay", "--resources", resources.path().string()}));
    // A level that autoplay cannot clear makes the run fail with 1, whereas an idle run that loses
    // exits with 0.
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_TRUE(run.Says("cupslide: autoplay finds no way to clear =====Level1===== from here"))
        << run.output;
    EXPECT_TRUE(run.Says("level 1: lost")) << run.output;
}

// Tries the three ways of driving the pointer two at a time. The script is a valid one, so the
// refusal must come from the combination.
TEST_F(ProgramTest, OnlyOneOfAutoplayIdleAndAScriptDrivesThePointer) {
    const auto script = scratch_.Write("drag.txt", "20 drag 2 3 0 3\n");
    const std::vector<std::vector<std::string>> pairs = {{"--autoplay", "--script", script},
                                                         {"--idle", "--script", script},
                                                         {"--autoplay", "--idle"}};
    for (const auto& pair : pairs) {
        std::vector<std::string> args{"--headless"};
        args.insert(args.end(), pair.begin(), pair.end());
        const ProgramRun run = RunGame(Args(args));
        EXPECT_EQ(run.exitCode, 2) << run.output;
        EXPECT_TRUE(run.Says("each drive the pointer")) << run.output;
    }
}

// Line numbers count from 1. In the first case a good line comes before the bad one, and still
// nothing may run, so the whole script is checked before the game starts.
TEST_F(ProgramTest, BrokenScriptLineIsReportedWithItsNumberAndNothingRuns) {
    // A script and the part of the message it must produce. The frame range case stops at "1..",
    // which leaves the upper limit open.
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
        {"20 tap\n", "solve.txt:1: tap takes the call its control makes"},
        {"20 key F5\n", "solve.txt:1: key takes a letter, a digit"},
    };
    for (const Case& c : cases) {
        // The name stays the same for all cases because the expected messages begin with it; each
        // case overwrites the last one's file.
        const auto script = scratch_.Write("solve.txt", c.script);
        const ProgramRun run = RunGame(Args({"--headless", "--script", script}));
        EXPECT_EQ(run.exitCode, 2) << c.script << run.output;
        EXPECT_TRUE(run.Says(c.says)) << c.script << run.output;
        EXPECT_FALSE(run.Says("cupslide: at the end"))
            << "nothing starts before the script is checked";
    }
}

// The next-level control is not on the menu, so the tap finds nothing. That is reported with the
// script's frame number but does not fail the run: the exit code stays 0.
TEST_F(ProgramTest, TapOnAControlThatIsNotShownIsReported) {
    const auto script = scratch_.Write("tap.txt", "40 tap GamePlayCtl.NextLevel\n");
    const ProgramRun run = RunGame(Args({"--headless", "--script", script}));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.Says("frame 40: no control shown calls GamePlayCtl.NextLevel")) << run.output;
    EXPECT_TRUE(run.Says("at the end: screen menu")) << run.output;
}

// The scratch folder exists but holds no scene, so this tests a missing scene and not a missing
// folder.
TEST_F(ProgramTest, ResourceFolderWithoutTheGameSceneStopsWithAClearError) {
    const ProgramRun run = RunGame(Args({"--headless", "--resources", scratch_.path().string()}));
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_TRUE(run.Says("the game scene \"Scenes/Game\" could not be loaded")) << run.output;
}

TEST_F(ProgramTest, LevelTextThatIsNoPlayableLevelLeavesALevelThatOnlyTheClockEnds) {
    // Three ways to fail, each one step further on: text that cannot be decoded, JSON that is not
    // a list, and a list with nothing in it.
    const std::string texts[] = {
        "this is not Base64 of anything",
        Wyx::Json::AESUtility::Encrypt("{\"not\": \"a list\"}"),
        Wyx::Json::AESUtility::Encrypt("[]"),
    };
    const std::filesystem::path shipped = std::string(CUPSLIDE_SOURCE_DIR) + "/resources";
    for (const std::string& text : texts) {
        ScratchFolder resources;
        std::filesystem::copy(shipped, resources.path(), std::filesystem::copy_options::recursive);
        // Drops all the shipped level texts, so the broken one written next is the only one in the
        // folder.
        std::filesystem::remove_all(resources / "Data");
        resources.Write("Data/1.txt", text);
        // With no cups to deliver the level is never won. The idle run has no --frames either, so
        // it ends only once the clock has run out and the level is lost.
        const ProgramRun run =
            RunGame(Args({"--headless", "--idle", "--resources", resources.path().string()}));
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_TRUE(run.Says("level 1: lost")) << run.output;
        EXPECT_TRUE(run.Says("cups to go none")) << run.output;
    }
}

// The combination is refused as a usage error, and no picture file may be left behind.
TEST_F(ProgramTest, ScreenshotNeedsAWindow) {
    const ProgramRun run =
        RunGame(Args({"--headless", "--screenshot", (scratch_ / "s.png").string()}));
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_FALSE(std::filesystem::exists(scratch_ / "s.png"));
}

}  // namespace
