/*
 * Checks the tap lock and the delayed callback it rests on. CanClick accepts a component's first
 * tap and refuses more until the lock time has passed, with the waiting entries held in the static
 * DelayButtons, which the fixture clears around each test. Time moves only through Engine::Step,
 * so the waits are exact to the step.
 */
#include "lib/ui/tools.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "panel_fixture.h"

namespace {

using lib::tuvo::Tool::Tools;

class ToolsTest : public PanelFixture {
  protected:
    // The lock takes any component; the transform serves because every object made here has one.
    engine::Component* Button(const char* name) {
        return engine::GameObject::Create(name)->transform();
    }
    engine::LogCapture log;
};

TEST_F(ToolsTest, ATapInsideTheLockIsRefusedAndOneAfterItAccepted) {
    engine::Component* play = Button("Play");
    engine::Component* other = Button("Other");
    EXPECT_TRUE(Tools::CanClick(play, 0.2f));
    engine::Engine::Step(0.1f);
    EXPECT_FALSE(Tools::CanClick(play, 0.2f));
    EXPECT_EQ(log.Count(engine::LogLevel::Normal, "Click chậm thôi: Play"), 1);
    EXPECT_TRUE(Tools::CanClick(other, 0.2f)) << "each component has its own lock";
    engine::Engine::Step(0.2f);  // 0.3 s after the first tap
    EXPECT_TRUE(Tools::CanClick(play, 0.2f));
    // Still 1, so the accepted tap added no message.
    EXPECT_EQ(log.Count(engine::LogLevel::Normal, "Click chậm thôi"), 1);
}

TEST_F(ToolsTest, ALockOfNoTimeAcceptsEveryTap) {
    engine::Component* play = Button("Play");
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Tools::CanClick(play, 0.0f));
    EXPECT_TRUE(Tools::DelayButtons.empty());
}

TEST_F(ToolsTest, TheWaitIsInWholeMillisecondsOfRealTime) {
    int runs = 0;
    // 0.0009 s is 0.9 ms, cut down to 0 whole milliseconds, so the action runs inside the call.
    Tools::DelayCallBack([&] { ++runs; }, 0.0009f);  // 0 ms: before the call returns
    EXPECT_EQ(runs, 1);
    Tools::DelayCallBack([&] { ++runs; }, 0.25f);
    engine::Time::timeScale(0.0f);
    // Half of the 250 ms wait; the second step of 125 ms completes it.
    engine::Engine::Step(0.125f);
    EXPECT_EQ(runs, 1);
    engine::Engine::Step(0.125f);
    EXPECT_EQ(runs, 2) << "game time stood still, real time did not";
    engine::Time::timeScale(1.0f);
    Tools::DelayCallBack(nullptr, 0.0f);  // no action: nothing to run
}

TEST_F(ToolsTest, TheUnlockOutlivesItsButton) {
    engine::Component* play = Button("Play");
    EXPECT_TRUE(Tools::CanClick(play, 0.2f));
    // The button goes while its lock is pending, so the entry must be removed without the
    // component being there.
    engine::Object::DestroyImmediate(play->gameObject());
    engine::Engine::Step(0.25f);
    EXPECT_TRUE(Tools::DelayButtons.empty());
}

TEST_F(ToolsTest, AFailingActionIsLoggedAndNothingWaitsForIt) {
    // The exception must not leave DelayCallBack, or the test itself would fail here.
    Tools::DelayCallBack([] { throw std::runtime_error("broken unlock"); }, 0.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "broken unlock"));
}

}  // namespace
