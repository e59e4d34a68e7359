/*
 * Covers two kinds of callback list: Action, which calls listeners added in code, and EventList,
 * which also calls methods looked up by name on a game object. Receivers append to a log or bump a
 * counter, so the order and number of calls can be compared exactly. The cases that use components
 * run on EngineTest, the others stand alone.
 */
#include <gtest/gtest.h>

#include "engine/core/action.h"
#include "engine/core/event_list.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine_test.h"

namespace engine::test {
namespace {

struct Receiver {
    std::vector<std::string>* log;
    std::string name;
    void Hit(int n) { log->push_back(name + ".Hit" + std::to_string(n)); }
    void Other(int n) { log->push_back(name + ".Other" + std::to_string(n)); }
};

TEST(ActionTest, OrderDuplicatesAndRemovalOfLatestMatch) {
    std::vector<std::string> log;
    Receiver a{&log, "a"}, b{&log, "b"};
    Action<int> action;
    action.Add(&a, &Receiver::Hit);
    action.Add(&b, &Receiver::Hit);
    action.Add(&a, &Receiver::Hit);
    action.Add(&a, &Receiver::Other);
    action.Invoke(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a.Hit1", "b.Hit1", "a.Hit1", "a.Other1"}));

    log.clear();
    // The log then has a.Hit2 before b.Hit2; taking the first one out would have put b in front.
    EXPECT_TRUE(action.Remove(&a, &Receiver::Hit));  // the third subscription, not the first
    action.Invoke(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a.Hit2", "b.Hit2", "a.Other2"}));
    EXPECT_FALSE(action.Remove(&b, &Receiver::Other));
}

TEST(ActionTest, EmptyInvokeAndChangesDuringInvoke) {
    Action<> empty;
    empty.Invoke();
    Action<> action;
    int calls = 0;
    // Declared first because the listener reads its own id by reference; Add has filled it in
    // before Invoke runs.
    Action<>::ListenerId self = 0;
    self = action.Add([&] {
        ++calls;
        action.Remove(self);
        action.Add([&] { calls += 10; });
    });
    action.Invoke();
    // The listener added during the call waits for the next Invoke, otherwise this would be 11.
    // Had the first one not been removed, the later total would be 12.
    EXPECT_EQ(calls, 1);
    action.Invoke();
    EXPECT_EQ(calls, 11);
}

class ActionOnObjects : public EngineTest {};

TEST_F(ActionOnObjects, DestroyedReceiverIsSkipped) {
    struct Counter : Component {
        ENGINE_COMPONENT(Counter)
    public:
        int hits = 0;
        void Hit() { ++hits; }
    };
    auto* c = GameObject::Create("c")->AddComponent<Counter>();
    Action<> action;
    action.Add(c, &Counter::Hit);
    action.Invoke();
    EXPECT_EQ(c->hits, 1);
    Object::DestroyImmediate(c->gameObject());
    action.Invoke();  // would touch freed memory if it called through
    // Skipping does not prune: the dead subscription still counts.
    EXPECT_EQ(action.size(), 1u);
}

TEST_F(ActionOnObjects, EventListCallsDataWiredMethodsThenListeners) {
    struct Controller : Component {
        ENGINE_COMPONENT(Controller)
    public:
        std::vector<std::string> log;
        Controller() {
            RegisterMethod("Win", [this] { log.push_back("Win"); });
            RegisterMethod("Play", [this](const MethodArg& a) { log.push_back(std::get<bool>(a) ? "Play(true)" : "Play(false)"); });
        }
    };
    auto* target = GameObject::Create("ctl");
    auto* ctl = target->AddComponent<Controller>();
    EventList list;
    // A method can be named with its component in front or, as in the next call, on its own.
    list.AddPersistentCall(target, "Controller.Win");
    list.AddPersistentCall(target, "Play", true);
    list.AddListener([&] { ctl->log.push_back("code"); });
    EventList shared = list;  // the same list, as handed from a loader to a level
    shared.Invoke();
    EXPECT_EQ(ctl->log, (std::vector<std::string>{"Win", "Play(true)", "code"}));
    EXPECT_TRUE(shared.SameListAs(list));
    // Clone makes a list of its own, where the plain copy above shares one.
    EXPECT_FALSE(list.Clone().SameListAs(list));

    LogCapture capture;
    list.AddPersistentCall(target, "Missing");
    list.Invoke();
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "no method 'Missing' on 'ctl'"));
}

}  // namespace
}  // namespace engine::test
