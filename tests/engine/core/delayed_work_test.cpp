/*
 * Queues delayed calls, coroutines and real-time callbacks, steps frames of a set length and looks
 * at what ran and in which order. Many tests make a Switch, whose named method and routine both
 * append to the fixture's log, and then compare that log. Game-time waits follow the time scale
 * and end with their component, while real-time callbacks have no owner and ignore the scale.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/time.h"
#include "engine_test.h"

namespace engine::test {
namespace {

using Strings = std::vector<std::string>;

// Stands in for a controller with a countdown switch: a routine that waits 0.1 s and then
// sets its flag, and a named method for Invoke.
struct Switch : Component {
    ENGINE_COMPONENT(Switch)
public:
    // Set by MakeSwitch to the fixture's log. The method and the routine write through it without
    // a null check, so a Switch made in another way must set it before its work comes due.
    std::vector<std::string>* log = nullptr;
    bool running = false;

    Switch() {
        RegisterMethod("Delayty", [this] { log->push_back("Delayty"); });
    }
    // Both arguments are taken by value, so the coroutine frame holds its own copies when it
    // resumes frames later; a reference could dangle by then.
    Routine SetLater(bool on, float wait) {
        co_await WaitForSeconds{wait};
        running = on;
        log->push_back(on ? "on" : "off");
    }
};

class DelayedWorkTest : public EngineTest {
protected:
    Strings log;
    Switch* MakeSwitch() {
        auto* s = GameObject::Create("switch")->AddComponent<Switch>();
        s->log = &log;
        return s;
    }
};

TEST_F(DelayedWorkTest, InvokeRunsAfterItsDelay) {
    auto* s = MakeSwitch();
    s->Invoke("Delayty", 0.2f);
    // The call is due at 0.2 s: after one frame of 0.1 s it still waits, after the second it has
    // run and is no longer pending.
    Frames(1, 0.1f);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(s->IsInvoking("Delayty"));
    Frames(1, 0.1f);
    EXPECT_EQ(log, (Strings{"Delayty"}));
    EXPECT_FALSE(s->IsInvoking("Delayty"));
}

TEST_F(DelayedWorkTest, UnknownMethodIsAnError) {
    LogCapture capture;
    MakeSwitch()->Invoke("Nope", 0.1f);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Switch.Nope"));
    EXPECT_EQ(Scheduler::pendingCount(), 0u);
}

TEST_F(DelayedWorkTest, InvokeAndRoutineDieWithTheirComponent) {
    auto* s = MakeSwitch();
    s->Invoke("Delayty", 0.1f);
    s->StartCoroutine(s->SetLater(true, 0.1f));
    Object::Destroy(s->gameObject());
    Frames(1, 0.01f);  // the object goes at the end of this frame, before anything is due
    Frames(3, 0.1f);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Scheduler::pendingCount(), 0u);
}

TEST_F(DelayedWorkTest, SameFrameItemsRunInRequestOrder) {
    // A start then a stop requested for the same frame: the stop wins because it came second.
    auto* s = MakeSwitch();
    s->StartCoroutine(s->SetLater(true, 0.1f));
    s->StartCoroutine(s->SetLater(false, 0.1f));
    Frames(1, 0.1f);
    EXPECT_EQ(log, (Strings{"on", "off"}));
    EXPECT_FALSE(s->running);
}

TEST_F(DelayedWorkTest, LaterRequestWithShorterWaitStillRunsAfterWhenDueInSameFrame) {
    auto* s = MakeSwitch();
    // Both waits, 0.09 s and 0.05 s, end inside the single 0.1 s frame, so the order of the
    // requests decides. Sorting by due time would log off first.
    s->StartCoroutine(s->SetLater(true, 0.09f));
    s->StartCoroutine(s->SetLater(false, 0.05f));
    Frames(1, 0.1f);
    EXPECT_EQ(log, (Strings{"on", "off"}));
}

TEST_F(DelayedWorkTest, StopCoroutineCancelsOnlyThatRoutine) {
    auto* s = MakeSwitch();
    RoutineHandle first = s->StartCoroutine(s->SetLater(true, 0.1f));
    s->StartCoroutine(s->SetLater(false, 0.2f));
    s->StopCoroutine(first);
    Frames(3, 0.1f);
    EXPECT_EQ(log, (Strings{"off"}));
}

TEST_F(DelayedWorkTest, RoutineRunsSynchronouslyUpToFirstWait) {
    struct Stepper : Component {
        ENGINE_COMPONENT(Stepper)
    public:
        int stage = 0;
        Routine Run() {
            stage = 1;
            co_await NextFrame{};
            stage = 2;
            co_await WaitForSecondsRealtime{0.15f};
            stage = 3;
        }
    };
    auto* st = GameObject::Create("s")->AddComponent<Stepper>();
    st->StartCoroutine(st->Run());
    EXPECT_EQ(st->stage, 1);
    Time::timeScale(0);  // real-time waits ignore the time scale
    // The first frame only ends the NextFrame wait, and the 0.15 s are counted from there: the
    // second frame brings 0.1 s, too little, and the third 0.2 s.
    Frames(1, 0.1f);
    EXPECT_EQ(st->stage, 2);
    Frames(1, 0.1f);
    EXPECT_EQ(st->stage, 2);
    Frames(1, 0.1f);
    EXPECT_EQ(st->stage, 3);
}

TEST_F(DelayedWorkTest, ScaledWaitsFollowTimeScale) {
    auto* s = MakeSwitch();
    Time::timeScale(0.5f);
    s->StartCoroutine(s->SetLater(true, 0.1f));
    // At half speed a frame of 0.1 s adds 0.05 s of game time, so the 0.1 s wait needs two frames.
    Frames(1, 0.1f);
    EXPECT_FALSE(s->running);
    Frames(1, 0.1f);
    EXPECT_TRUE(s->running);
}

TEST_F(DelayedWorkTest, RoutineStopsWhenItsObjectIsDeactivated) {
    auto* s = MakeSwitch();
    s->StartCoroutine(s->SetLater(true, 0.1f));
    // Switching the object off ends the routine for good: switching it on again at once doesn't
    // revive it, though the two frames go well past its 0.1 s.
    s->gameObject()->SetActive(false);
    s->gameObject()->SetActive(true);
    Frames(2, 0.1f);
    EXPECT_TRUE(log.empty());
}

TEST_F(DelayedWorkTest, ExceptionInRoutineIsLoggedAndEndsIt) {
    struct Faulty : Component {
        ENGINE_COMPONENT(Faulty)
    public:
        Routine Run() {
            co_await WaitForSeconds{0.1f};
            throw std::runtime_error("missing reference");
        }
    };
    LogCapture capture;
    auto* f = GameObject::Create("f")->AddComponent<Faulty>();
    RoutineHandle h = f->StartCoroutine(f->Run());
    Frames(1, 0.1f);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "missing reference"));
    EXPECT_FALSE(Scheduler::IsRunning(h));
}

TEST_F(DelayedWorkTest, RealtimeCallbackOfZeroRunsInsideTheCall) {
    bool ran = false;
    Scheduler::Realtime(0, [&] { ran = true; });
    EXPECT_TRUE(ran);
}

TEST_F(DelayedWorkTest, RealtimeCallbackBelongsToNoObjectAndIgnoresTimeScale) {
    auto* caller = GameObject::Create("caller");
    int ran = 0;
    // The delay counts milliseconds: 150 is still pending after one frame of 0.1 s and runs in the
    // second. The three frames after that show that it doesn't repeat.
    Scheduler::Realtime(150, [&] { ++ran; });
    Object::Destroy(caller);
    Time::timeScale(0);
    Frames(1, 0.1f);
    EXPECT_EQ(ran, 0);
    Frames(1, 0.1f);
    EXPECT_EQ(ran, 1);
    Frames(3, 0.1f);
    EXPECT_EQ(ran, 1);
}

TEST_F(DelayedWorkTest, FailingRealtimeCallbackIsLogged) {
    LogCapture capture;
    Scheduler::Realtime(0, [] { throw std::runtime_error("boom"); });
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "boom"));
}

}  // namespace
}  // namespace engine::test
