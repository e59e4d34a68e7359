/*
 * Checks the static event tables that link game logic to the counters on screen: callbacks
 * registered under an id receive the number passed when that id is triggered. The tables are
 * shared by the whole process, so they are emptied before and after each test. Callbacks are
 * either lambdas or a method of a component, and the second kind must also survive the component's
 * destruction.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/engine_test.h"
#include "game/flow/event_in_game.h"
#include "game/flow/event_ui_in_game.h"

namespace {

class EventHubTest : public engine::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        EventUiInGame::CleanEvent();
        EventInGame::CheckWin.Clear();
    }
    void TearDown() override {
        // The callbacks refer to local variables of the finished test, so they must be gone before
        // the next one triggers anything.
        EventUiInGame::CleanEvent();
        EventInGame::CheckWin.Clear();
        EngineTest::TearDown();
    }
};

// A stand-in for a counter badge: counts what it was told.
class Counter : public engine::Component {
    ENGINE_COMPONENT(Counter)
  public:
    void Change(int count) { received.push_back(count); }
    std::vector<int> received;
};

TEST_F(EventHubTest, TriggerReachesOnlyTheRegisteredIdInOrder) {
    std::vector<int> calls;
    // The offsets tell the callbacks apart: triggering id 2 with 1 gives 11 and then 21, while a
    // stray call for id 3 would add 31.
    EventUiInGame::RegisterEvent(2, [&](int n) { calls.push_back(10 + n); });
    EventUiInGame::RegisterEvent(2, [&](int n) { calls.push_back(20 + n); });
    EventUiInGame::RegisterEvent(3, [&](int n) { calls.push_back(30 + n); });

    EventUiInGame::TriggerEvent(2, 1);
    EventUiInGame::TriggerEvent(7, 1);  // never registered

    EXPECT_EQ(calls, (std::vector<int>{11, 21}));
}

TEST_F(EventHubTest, SameCallbackRegisteredTwiceIsCalledTwice) {
    auto* counter = engine::GameObject::Create("Badge")->AddComponent<Counter>();
    EventUiInGame::RegisterEvent(1, counter, &Counter::Change);
    EventUiInGame::RegisterEvent(1, counter, &Counter::Change);

    EventUiInGame::TriggerEvent(1, 4);

    EXPECT_EQ(counter->received, (std::vector<int>{4, 4}));
}

TEST_F(EventHubTest, CleanEventForgetsEverythingAndIsHarmlessWhenEmpty) {
    int calls = 0;
    // Cleaned here while still empty, and twice in a row after a registration, so both cases are
    // covered.
    EventUiInGame::CleanEvent();
    EventUiInGame::RegisterEvent(0, [&](int) { ++calls; });
    EventUiInGame::CleanEvent();
    EventUiInGame::CleanEvent();

    EventUiInGame::TriggerEvent(0, 1);

    EXPECT_EQ(calls, 0);
    // The table is usable again after cleaning.
    EventUiInGame::RegisterEvent(0, [&](int) { ++calls; });
    EventUiInGame::TriggerEvent(0, 1);
    EXPECT_EQ(calls, 1);
}

TEST_F(EventHubTest, DestroyedReceiverIsSkipped) {
    auto* go = engine::GameObject::Create("Badge");
    auto* counter = go->AddComponent<Counter>();
    EventUiInGame::RegisterEvent(5, counter, &Counter::Change);
    // Destroyed at once and not at the end of a frame, so the registration outlives its receiver.
    // `counter` must not be read afterwards, which is why only the absence of an exception is
    // checked.
    engine::Object::DestroyImmediate(go);

    EXPECT_NO_THROW(EventUiInGame::TriggerEvent(5, 1));
}

TEST_F(EventHubTest, CheckWinWithoutListenerDoesNothing) {
    EXPECT_NO_THROW(EventInGame::CheckWin.Invoke());
}

}  // namespace
