/*
 * Drives the gameplay controller through its operations in a test scene and checks the screen,
 * countdown, dragging and stored level they leave. A test that needs a certain stored level sets
 * it before the scene starts, because the scene builds its level from that number. The countdown
 * is switched by delayed calls, so time must pass before its state is read. The table covers
 * single operations; the other tests cover order, the upper limit of the stored level and a wrong
 * argument.
 */
#include <functional>
#include <string>

#include "game_flow_fixture.h"

namespace {

using UI::UIState;

class GamePlayCtlTest : public GameFlowFixture {
  protected:
    void SetUp() override {
        GameFlowFixture::SetUp();
        // Levels 1 to 5 get a text of their own; higher numbers, such as 6 or 9 below, are played
        // from one of these.
        UseSimpleLevels(5);
    }
};

TEST_F(GamePlayCtlTest, TheSceneStartsOnTheMenuWithTheStoredLevelStoppedBehindIt) {
    Data::PersistentData::Level.Value(3);
    LoadScene();
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    EXPECT_FALSE(dragOn()) << "switched off as the controller is created";
    EXPECT_EQ(GamePlayCtl::instance.get(), &gamePlay());

    Seconds(1.0f);
    EXPECT_EQ(screen(), UIState::Menu);
    ASSERT_EQ(levelControllers().size(), 1u);
    EXPECT_EQ(level().name(), "=====Level3=====");
    EXPECT_FALSE(level().startCd);
    EXPECT_EQ(level().TimeCd, LevelCtl::kCountdownSeconds);
    EXPECT_FALSE(dragOn());
    EXPECT_EQ(storedLevel(), 3);
}

// One row of the controller's state table: what an operation leaves behind half a second
// later (the countdown switches fall due after 0.1 s, Replay's second start after 0.2 s).
struct StateRow {
    const char* name;
    bool playFirst;  // the level was in play before the operation
    // Captures nothing, since the table is built before a fixture exists; the rows reach the scene
    // through the fixture's static helpers.
    std::function<void()> operation;
    UIState screen;
    bool countdownRuns;
    bool dragOn;
    int storedLevelChange;
    bool freshLevel;  // a new level controller with a full clock

    friend void PrintTo(const StateRow& row, std::ostream* os) { *os << row.name; }
};

class GamePlayCtlStateTest : public GamePlayCtlTest,
                             public ::testing::WithParamInterface<StateRow> {};

TEST_P(GamePlayCtlStateTest, LeavesScreenCountdownDragAndLevelAsTheTableSays) {
    const StateRow& row = GetParam();
    Data::PersistentData::Level.Value(2);
    StartScene();
    if (row.playFirst) {
        Call("Play", true);
        Seconds(1.0f);
        ASSERT_TRUE(level().startCd);
    }
    LevelCtl* before = &level();
    const float clockBefore = level().TimeCd;

    row.operation();
    Seconds(0.5f);

    EXPECT_EQ(screen(), row.screen);
    EXPECT_EQ(level().startCd, row.countdownRuns);
    EXPECT_EQ(dragOn(), row.dragOn);
    EXPECT_EQ(storedLevel(), 2 + row.storedLevelChange);
    EXPECT_EQ(levelControllers().size(), 1u);
    if (row.freshLevel) {
        // The old controller is destroyed only at the end of the frame that replaces it, so the
        // new one cannot have taken over its address.
        EXPECT_NE(&level(), before);
        EXPECT_EQ(level().name(), "=====Level" + std::to_string(storedLevel()) + "=====");
        EXPECT_FALSE(level().isLose);
        // The countdown starts no sooner than 0.1 s after the operation, so of the 0.5 s waited at
        // most about 0.4 s may be gone.
        EXPECT_GT(level().TimeCd, LevelCtl::kCountdownSeconds - 0.5f);
    } else {
        EXPECT_EQ(&level(), before);
        if (!row.countdownRuns) {
            // A level that ends runs on until its stop falls due 0.1 s later.
            EXPECT_NEAR(level().TimeCd, clockBefore, 0.1f + 2 * kFrame);
        }
    }
}

// NextLevel stores nothing: it builds the level whose number is already stored, and the win before
// it is what raises that number. Its row thus expects a change of 0, and the row for Win a change
// of 1.
const StateRow kStateRows[] = {
    {"Play", false, [] { GameFlowFixture::Call("Play", true); }, UIState::Ingame, true, true, 0,
     false},
    {"PlayFalse", true, [] { GameFlowFixture::Call("Play", false); }, UIState::Ingame, false,
     false, 0, false},
    {"Win", true, [] { GameFlowFixture::PressKeys({engine::KeyCode::Alpha1}); },
     UIState::Endgame, false, false, 1, false},
    {"Lose", true, [] { GameFlowFixture::PressKeys({engine::KeyCode::Alpha2}); },
     UIState::Timeout, false, false, 0, false},
    {"NextLevel", false, [] { GameFlowFixture::Call("NextLevel"); }, UIState::Ingame, true, true,
     0, true},
    {"Replay", true, [] { GameFlowFixture::Call("Replay"); }, UIState::Ingame, true, true, 0,
     true},
    {"Home", true, [] { GameFlowFixture::Call("Home"); }, UIState::Menu, false, false, 0, true},
};
INSTANTIATE_TEST_SUITE_P(Operations, GamePlayCtlStateTest, ::testing::ValuesIn(kStateRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GamePlayCtlTest, StartPlayIsRaisedBeforeTheInGameScreenIsAskedFor) {
    StartScene();
    std::vector<UIState> seen;
    gamePlay().eStartPlay.AddListener([&] { seen.push_back(screen()); });
    Call("Play", true);
    EXPECT_EQ(seen, std::vector<UIState>{UIState::Menu});
    Call("Play", false);
    EXPECT_EQ(seen.size(), 1u) << "stopping play raises nothing";
}

TEST_F(GamePlayCtlTest, HomeAppliesItsTwoCountdownSwitchesInTheOrderAsked) {
    StartScene();
    Call("Play", true);
    Seconds(1.0f);

    Call("Home");
    // Both switches fall due in the same frame; checked frame by frame, the countdown never
    // runs, so the clock of the fresh level never moves.
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        EXPECT_FALSE(level().startCd) << "frame " << i;
    }
    EXPECT_EQ(level().TimeCd, LevelCtl::kCountdownSeconds);
    EXPECT_EQ(screen(), UIState::Menu);
    EXPECT_FALSE(dragOn());
}

TEST_F(GamePlayCtlTest, ReplayAfterALossRebuildsTheSameLevelWithAFullClock) {
    Data::PersistentData::Level.Value(4);
    StartScene();
    Call("Play", true);
    Seconds(1.0f);
    level().TimeCd = 0.01f;
    Frames(1);
    ASSERT_EQ(screen(), UIState::Timeout);

    Call("Replay");
    // No frame has passed since the call, so Replay builds the level at once and its clock can be
    // compared exactly; only the start of the countdown is delayed.
    EXPECT_EQ(level().name(), "=====Level4=====");
    EXPECT_EQ(level().TimeCd, LevelCtl::kCountdownSeconds);
    Seconds(0.5f);
    EXPECT_TRUE(level().startCd);
    EXPECT_EQ(storedLevel(), 4);
}

TEST_F(GamePlayCtlTest, WinsRaiseTheStoredLevelToSixAndNoFurther) {
    StartScene();
    std::vector<int> stored;
    for (int round = 0; round < 7; ++round) {
        // Each round needs a new level, as one that is over no longer answers the keys. From
        // stored level 1 the wins give 2, 3, 4, 5 and 6, and the last two rounds win level 6 again
        // without raising it.
        Call("NextLevel");
        Seconds(0.5f);
        PressKeys({engine::KeyCode::Alpha1});
        stored.push_back(storedLevel());
    }
    EXPECT_EQ(stored, (std::vector<int>{2, 3, 4, 5, 6, 6, 6}));
    EXPECT_EQ(engine::PlayerPrefs::GetString("Level"), "6");

    // Level 6 has no file of its own here: a level file of the pool is played under its name.
    Call("NextLevel");
    EXPECT_EQ(level().name(), "=====Level6=====");
    EXPECT_EQ(level().lPartDrag().size(), 0u) << "blocks are collected at the first frame";
    Frames(1);
    EXPECT_EQ(level().lPartDrag().size(), 1u);
}

TEST_F(GamePlayCtlTest, AStoredLevelAboveSixIsLeftAsItIs) {
    // The limit stops a win from raising the number; it does not pull a larger one down to 6.
    Data::PersistentData::Level.Value(9);
    StartScene();
    Call("Win");
    EXPECT_EQ(storedLevel(), 9);
    EXPECT_EQ(screen(), UIState::Endgame);
}

TEST_F(GamePlayCtlTest, AScenePlayArgumentThatIsNoBoolIsReportedAndChangesNothing) {
    StartScene();
    // An int is not converted to bool, and the exception comes before screen or dragging is
    // touched.
    EXPECT_THROW(gamePlay().CallMethod("Play", 1), std::invalid_argument);
    EXPECT_EQ(screen(), UIState::Menu);
    EXPECT_FALSE(dragOn());
}

}  // namespace
