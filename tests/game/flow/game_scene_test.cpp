/*
 * Runs the shipped game scene with its shipped resources to show that the parts are wired
 * together. The set-up fires the start-up hooks, loads the scene and gives the first level two
 * frames to be built and started. The tests then follow a win and a loss from the level to the
 * controller, the screen and the stored level.
 */
#include "game_flow_fixture.h"

#include "engine/core/start_up_hooks.h"

namespace {

using UI::UIState;

// The shipped game scene, started the way the program starts it: the start-up hooks over the
// shipped resources and a fresh store, then the scene file.
class GameSceneTest : public GameFlowFixture {
  protected:
    void SetUp() override {
        GameFlowFixture::SetUp();
        engine::RunStartUpHooks();
        // A failure here is fatal, so GoogleTest skips the test body instead of running it without
        // a scene.
        ASSERT_TRUE(engine::SceneLoader::Load("Scenes/Game"));
        Frames(2);
    }
};

TEST_F(GameSceneTest, BuildsTheFirstLevelBehindTheMenuWithDraggingOff) {
    EXPECT_EQ(screen(), UIState::Menu);
    EXPECT_FALSE(dragOn());
    ASSERT_EQ(levelControllers().size(), 1u);
    EXPECT_EQ(level().name(), "=====Level1=====");
    EXPECT_EQ(engine::Engine::scene().GetRootGameObjects().front(), level().gameObject());
    EXPECT_FALSE(level().lPartDrag().empty());
    EXPECT_FALSE(level().idAndNums().empty());
    EXPECT_EQ(log_.Count(engine::LogLevel::Error), 0);
}

TEST_F(GameSceneTest, TheLevelsWinAndLossReachTheGameplayController) {
    Call("Play", true);
    Seconds(0.5f);
    EXPECT_TRUE(level().startCd);
    EXPECT_TRUE(dragOn());

    PressKeys({engine::KeyCode::Alpha1});
    EXPECT_EQ(screen(), UIState::Endgame);
    EXPECT_EQ(storedLevel(), 2);
    EXPECT_FALSE(dragOn());

    Call("NextLevel");
    EXPECT_EQ(level().name(), "=====Level2=====");
    Seconds(0.5f);
    PressKeys({engine::KeyCode::Alpha2});
    EXPECT_EQ(screen(), UIState::Timeout);
    EXPECT_EQ(storedLevel(), 2);
    EXPECT_EQ(Logged("Win"), 1);
    EXPECT_EQ(Logged("Lose"), 1);
}

}  // namespace
