/*
 * Runs tweens frame by frame through the engine and checks where the target stands, when callbacks
 * fire and when a tween stops being active. A typical test makes a target, starts a tween with a
 * chain of settings and then advances time with Steps. A step is 1/16 s, so a 0.25 s tween must
 * end on exactly the fourth one, and tests stop one step short to prove that nothing fires early.
 * Tests that loop over cases reset the engine at the top of each round, so no tween of one case
 * runs on into the next.
 */
#include "engine/tween/tween.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine_test.h"

namespace engine::test {
namespace {

// Steps that are exact in binary, so frame times add up without rounding.
constexpr float kStep = 1.0f / 16.0f;

class TweenTest : public EngineTest {
  protected:
    // The position is set before any tween exists, so it is the start value that a tween created
    // afterwards picks up.
    Transform* MakeTransform(Vector3 at = {}, const char* name = "target") {
        auto* go = GameObject::Create(name);
        go->transform()->position(at);
        return go->transform();
    }
    static void Steps(int n) { Frames(n, kStep); }
};

// The smallest component that Tween::Fade accepts. It stores the alpha as given, without clamping,
// so a test reads back just what the tween wrote.
class Faded : public Component, public IFadeable {
    ENGINE_COMPONENT(Faded)
  public:
    float value = 1.0f;
    float alpha() const override { return value; }
    void alpha(float a) override { value = a; }
};

TEST_F(TweenTest, JumpLandsExactlyOnItsEndAndCallsBackOnce) {
    Transform* cup = MakeTransform({0.3f, 0.1f, -0.7f});
    // These coordinates have no exact binary form, so adding a distance to the start could miss
    // the end by a rounding error. The exact comparisons below do not forgive that.
    const Vector3 end(1.9f, 0.6f, 3.3f);
    int calls = 0;
    Tween::Jump(cup, end, 2.0f, 1, 0.25f).OnComplete([&] { ++calls; });
    Steps(3);
    EXPECT_EQ(calls, 0);
    EXPECT_NE(cup->position(), end);
    Steps(1);
    EXPECT_EQ(cup->position(), end);
    EXPECT_EQ(calls, 1);
    Steps(10);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(cup->position(), end);
    EXPECT_FALSE(Tween::IsTweening(cup));
}

// 0.2 s at 60 frames a second is twelve frames, although twelve float steps do not add up to
// exactly 0.2.
TEST_F(TweenTest, JumpAtSixtyFramesEndsOnItsTwelfthFrame) {
    Transform* cup = MakeTransform();
    int calls = 0;
    Tween::Jump(cup, {0, 0.5f, 1.5f}, 2.0f, 1, 0.2f).OnComplete([&] { ++calls; });
    Frames(11);
    EXPECT_EQ(calls, 0);
    Frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(cup->position(), Vector3(0, 0.5f, 1.5f));
}

TEST_F(TweenTest, JumpArcsRisePowerAboveTheLine) {
    struct Case {
        int jumps;
        int frames;  // of 1/16 s, on a 1 s jump
        float height;
    };
    // The arc is a parabola, 4 · power · p · (1 - p) for the progress p within one jump. With
    // power 2 and one jump, frame 8 gives p = 0.5 and height 2, and frame 4 gives p = 0.25 and
    // height 1.5. Two jumps take 8 frames each, so frame 4 is the first peak and frame 8 the
    // landing between them. The last case runs no frame and must still stand at the start.
    const Case cases[] = {{1, 8, 2.0f}, {1, 4, 1.5f}, {2, 4, 2.0f}, {2, 8, 0.0f}, {3, 0, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.jumps << " jumps, frame " << c.frames);
        Engine::Reset();
        Transform* t = MakeTransform({0, 1, 0});
        Tween::Jump(t, {4, 1, 0}, 2.0f, c.jumps, 1.0f).SetEase(Ease::Linear);
        Steps(c.frames);
        EXPECT_FLOAT_EQ(t->position().y, 1.0f + c.height);
        EXPECT_FLOAT_EQ(t->position().x, 4.0f * c.frames / 16.0f);
    }
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    Transform* t = MakeTransform();
    Tween::Move(t, {8, 0, 0}, 1.0f);
    Steps(8);
    // OutQuad at half time is 1 - 0.5² = 0.75, so the target has covered 6 of the 8 units; a
    // linear default would give 4.
    EXPECT_FLOAT_EQ(t->position().x, 8.0f * 0.75f);
}

TEST_F(TweenTest, TweenOnADestroyedTargetNeverCallsBack) {
    for (bool immediate : {false, true}) {
        SCOPED_TRACE(immediate ? "DestroyImmediate" : "Destroy");
        Engine::Reset();
        Transform* t = MakeTransform();
        int calls = 0;
        Tween tween = Tween::Move(t, {1, 0, 0}, 0.25f).OnComplete([&] { ++calls; });
        Steps(2);
        // Both ways of destroying the target must end the tween. From here on t must not be used;
        // only the tween handle stays valid to ask.
        if (immediate)
            Object::DestroyImmediate(t->gameObject());
        else
            Object::Destroy(t->gameObject());
        Steps(10);
        EXPECT_EQ(calls, 0);
        EXPECT_FALSE(tween.active());
        EXPECT_EQ(Tween::ActiveCount(), 0);
        tween.Kill(true);  // a handle to a dead tween does nothing
        EXPECT_EQ(calls, 0);
    }
}

TEST_F(TweenTest, DelayHoldsTheTargetAndTakesTheStartWhenItEnds) {
    Transform* t = MakeTransform({1, 0, 0});
    int calls = 0;
    Tween::Move(t, {5, 0, 0}, 0.5f).SetEase(Ease::Linear).SetDelay(0.25f).OnComplete([&] {
        ++calls;
    });
    // Three steps are 0.1875 s, still inside the delay of 0.25 s.
    Steps(3);
    EXPECT_EQ(t->position(), Vector3(1, 0, 0));
    t->position({3, 0, 0});  // moved while the tween waits: it starts from here
    // One step uses up the delay and four more run half of the 0.5 s move. Halfway from 3 to 5 is
    // 4; a start taken at creation, x = 1, would give 3 instead.
    Steps(1 + 4);
    EXPECT_FLOAT_EQ(t->position().x, 4.0f);
    EXPECT_EQ(calls, 0);
    Steps(4);
    EXPECT_EQ(t->position(), Vector3(5, 0, 0));
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, KillStopsWhereItIsWithoutCallingBack) {
    Transform* t = MakeTransform();
    int calls = 0;
    Tween tween =
        Tween::Move(t, {4, 0, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++calls; });
    // Four steps are half of the 0.5 s, so the kill catches the target at x = 2 and must leave it
    // there.
    Steps(4);
    tween.Kill();
    Steps(10);
    EXPECT_EQ(calls, 0);
    EXPECT_FLOAT_EQ(t->position().x, 2.0f);
    EXPECT_FALSE(tween.active());
    EXPECT_FALSE(Tween::IsTweening(t));
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndCallsBackOnce) {
    Transform* t = MakeTransform();
    int calls = 0;
    Tween tween = Tween::Move(t, {4, 0, 0}, 0.5f).OnComplete([&] { ++calls; });
    Steps(1);
    tween.Kill(true);
    EXPECT_EQ(t->position(), Vector3(4, 0, 0));
    EXPECT_EQ(calls, 1);
    // The first kill already completed the tween and ended it, so a second one through the same
    // handle must not raise the callback again.
    tween.Kill(true);
    Steps(10);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, KillAllAndIsTweeningGoByTarget) {
    Transform* a = MakeTransform({}, "a");
    Transform* b = MakeTransform({}, "b");
    int aCalls = 0;
    int bCalls = 0;
    Tween::Move(a, {1, 0, 0}, 0.5f).OnComplete([&] { ++aCalls; });
    // This tween is still waiting out its delay when KillAll runs after two steps (0.125 s), yet
    // it counts as one of the two killed.
    Tween::Scale(a, {2, 2, 2}, 0.5f).SetDelay(0.25f).OnComplete([&] { ++aCalls; });
    Tween::Move(b, {1, 0, 0}, 0.5f).OnComplete([&] { ++bCalls; });
    EXPECT_TRUE(Tween::IsTweening(a));
    EXPECT_FALSE(Tween::IsTweening(a->gameObject()));  // the tweens are on the transform
    Steps(2);
    EXPECT_EQ(Tween::KillAll(a), 2);
    EXPECT_FALSE(Tween::IsTweening(a));
    EXPECT_TRUE(Tween::IsTweening(b));
    EXPECT_EQ(Tween::KillAll(a), 0);
    // Together with the two steps before, this makes twelve, past the eight that b needs. Its
    // callback shows that killing by target a left it alone.
    Steps(10);
    EXPECT_EQ(aCalls, 0);
    EXPECT_EQ(bCalls, 1);
    EXPECT_FALSE(Tween::IsTweening(b));
}

TEST_F(TweenTest, KillAllWithCompleteFinishesEveryTween) {
    Transform* a = MakeTransform();
    int calls = 0;
    Tween::Move(a, {1, 0, 0}, 0.5f).OnComplete([&] { ++calls; });
    // After one step the delay has most of its second left. Completing skips the rest of it, so
    // the scale still lands on its end value and the callback still fires.
    Tween::Scale(a, {2, 2, 2}, 0.5f).SetDelay(1.0f).OnComplete([&] { ++calls; });
    Steps(1);
    EXPECT_EQ(Tween::KillAll(a, true), 2);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(a->position(), Vector3(1, 0, 0));
    EXPECT_EQ(a->localScale(), Vector3(2, 2, 2));
}

TEST_F(TweenTest, PausedTweenIsStillTweeningAndHoldsItsPlace) {
    Transform* t = MakeTransform();
    Tween tween = Tween::Move(t, {4, 0, 0}, 0.5f).SetEase(Ease::Linear);
    // Two of the eight steps bring x to 1. The ten paused steps must not count, so after Play
    // exactly six more are needed to reach 4.
    Steps(2);
    tween.Pause();
    Steps(10);
    EXPECT_FLOAT_EQ(t->position().x, 1.0f);
    EXPECT_TRUE(Tween::IsTweening(t));
    EXPECT_FALSE(tween.playing());
    tween.Play();
    Steps(6);
    EXPECT_EQ(t->position(), Vector3(4, 0, 0));
}

TEST_F(TweenTest, UnscaledTweenRunsWhileTimeIsStopped) {
    Transform* scaled = MakeTransform({}, "scaled");
    Transform* unscaled = MakeTransform({}, "unscaled");
    int calls = 0;
    Tween::Move(scaled, {1, 0, 0}, 0.25f);
    Tween::Move(unscaled, {1, 0, 0}, 0.25f).SetUpdate(UpdateType::Unscaled).OnComplete([&] {
        ++calls;
    });
    // A time scale of 0 makes the scaled frame time 0, so the first tween cannot advance, while
    // the unscaled one gets the full four steps and ends.
    Time::timeScale(0.0f);
    Steps(4);
    EXPECT_EQ(scaled->position(), Vector3::zero());
    EXPECT_EQ(unscaled->position(), Vector3(1, 0, 0));
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, ScaledTweenFollowsTheTimeScale) {
    Transform* t = MakeTransform();
    Tween::Move(t, {1, 0, 0}, 0.25f).SetEase(Ease::Linear);
    Time::timeScale(0.5f);
    // At half speed four steps of 1/16 s add up to 0.125 s of scaled time, half of the duration.
    Steps(4);
    EXPECT_FLOAT_EQ(t->position().x, 0.5f);
}

TEST_F(TweenTest, PunchScaleSwingsAndReturnsToTheStartScale) {
    struct Case {
        float elasticity;
        bool goesBelowStart;
    };
    // Elasticity decides how far the swing goes to the other side of the start: at 1 it dips
    // clearly below, at 0 it stays on the side of the punch.
    for (const Case c : {Case{1.0f, true}, Case{0.0f, false}}) {
        SCOPED_TRACE(c.elasticity);
        Engine::Reset();
        Transform* cup = MakeTransform();
        const Vector3 start(1.0f, 2.0f, 1.0f);
        cup->localScale(start);
        int calls = 0;
        Tween::PunchScale(cup, {0.2f, 0.2f, 0.2f}, 1.0f, 10, c.elasticity)
            .SetEase(Ease::Linear)
            .OnComplete([&] { ++calls; });
        float highest = 0.0f;
        float lowest = 0.0f;
        // 255 of 256 steps stop just before the end, so the whole swing is sampled without the
        // final landing. The step is fine enough to catch the peaks between the ten vibrations.
        for (int i = 0; i < 255; ++i) {
            Engine::Step(1.0f / 256.0f);
            const float d = cup->localScale().x - start.x;
            highest = std::max(highest, d);
            lowest = std::min(lowest, d);
            EXPECT_NEAR(cup->localScale().y - start.y, d, 1e-5f);  // the same punch on every axis
        }
        EXPECT_GT(highest, 0.1f);
        EXPECT_LE(highest, 0.2f);
        EXPECT_EQ(lowest < -0.05f, c.goesBelowStart);
        EXPECT_EQ(calls, 0);
        Engine::Step(1.0f / 256.0f);
        // The comparison is exact because a punch that left even a small remainder would make the
        // scale drift when repeated.
        EXPECT_EQ(cup->localScale(), start);
        EXPECT_EQ(calls, 1);
    }
}

// A chain of tweens, each started by the completion of the one before, keeps exact time: a
// tween started inside a frame starts counting with the next frame.
TEST_F(TweenTest, ChainedTweensKeepTheTimeline) {
    Transform* cup = MakeTransform();
    std::vector<int> doneAtFrame;
    // Both callbacks capture by reference, so cup and doneAtFrame must live until the second tween
    // has ended. The inner tween is started from within a completion callback, while the engine is
    // in the middle of its frame.
    Tween::Jump(cup, {0, 0, 1}, 2.0f, 1, 0.25f).OnComplete([&] {
        doneAtFrame.push_back(static_cast<int>(Time::frameCount()));
        Tween::Move(cup, {0, 0, 5}, 0.5f).OnComplete([&] {
            doneAtFrame.push_back(static_cast<int>(Time::frameCount()));
        });
    });
    Steps(20);
    // The jump takes 4 frames and the move 8, hence 4 and 12. If the move also counted the frame
    // it was started in, it would end at 11.
    EXPECT_EQ(doneAtFrame, (std::vector<int>{4, 12}));
    EXPECT_EQ(cup->position(), Vector3(0, 0, 5));
}

TEST_F(TweenTest, LoopsRunEveryRoundAndCallBackOnceAtTheEnd) {
    struct Case {
        int loops;
        LoopType type;
        float endX;
        float atOneAndAHalfRounds;
    };
    // A round is four steps, so one and a half rounds are six. Restart is then halfway out again
    // and Yoyo halfway back, both at x = 2. Yoyo ends where it began after an even number of
    // rounds, and at the far end after an odd number.
    const Case cases[] = {
        {2, LoopType::Restart, 4.0f, 2.0f},
        {2, LoopType::Yoyo, 0.0f, 2.0f},
        {3, LoopType::Yoyo, 4.0f, 2.0f},
        {3, LoopType::Restart, 4.0f, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.loops << " loops, type " << static_cast<int>(c.type));
        Engine::Reset();
        Transform* t = MakeTransform();
        int calls = 0;
        Tween::Move(t, {4, 0, 0}, 0.25f)
            .SetEase(Ease::Linear)
            .SetLoops(c.loops, c.type)
            .OnComplete([&] { ++calls; });
        Steps(6);
        EXPECT_FLOAT_EQ(t->position().x, c.atOneAndAHalfRounds);
        // With the six steps above this makes 4 · loops - 1, one step short of the end: 7 of 8 for
        // two loops, 11 of 12 for three.
        Steps(4 * c.loops - 7);
        EXPECT_EQ(calls, 0);
        Steps(1);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(t->position(), Vector3(c.endX, 0, 0));
        Steps(8);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(TweenTest, EndlessLoopNeverCompletes) {
    Transform* t = MakeTransform();
    int calls = 0;
    // A loop count of -1 stands for no last round, so the callback has no moment to fire and the
    // tween stays active.
    Tween::Move(t, {4, 0, 0}, 0.25f)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Yoyo)
        .OnComplete([&] { ++calls; });
    Steps(4 * 9 + 2);  // the tenth round runs backwards
    EXPECT_FLOAT_EQ(t->position().x, 2.0f);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(Tween::IsTweening(t));
}

TEST_F(TweenTest, ZeroDurationReachesTheEndInTheFirstFrameAfterItsDelay) {
    Transform* t = MakeTransform();
    int calls = 0;
    Tween::Move(t, {3, 0, 0}, 0.0f).SetDelay(0.125f).OnComplete([&] { ++calls; });
    // The delay of 0.125 s is two steps long. The first one must leave the target alone; the
    // second ends the delay and, with no duration to run, lands on the end in the same frame.
    Steps(1);
    EXPECT_EQ(t->position(), Vector3::zero());
    Steps(1);
    EXPECT_EQ(t->position(), Vector3(3, 0, 0));
    EXPECT_EQ(calls, 1);
    Steps(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, KeptTweenRestartsFromItsStartAndCompletesAgain) {
    Transform* t = MakeTransform({1, 0, 0});
    int calls = 0;
    // With auto-kill off, the handle still works after completion, which is what makes the Restart
    // below possible.
    Tween tween = Tween::Move(t, {3, 0, 0}, 0.25f).SetAutoKill(false).OnComplete([&] { ++calls; });
    Steps(6);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(tween.complete());
    // A tween that is complete but kept does not count as tweening until it is restarted.
    EXPECT_FALSE(Tween::IsTweening(t));
    tween.Restart();
    // Restart puts the target back at once, without waiting for a frame, and the full four steps
    // run again.
    EXPECT_EQ(t->position(), Vector3(1, 0, 0));
    EXPECT_TRUE(Tween::IsTweening(t));
    Steps(3);
    EXPECT_EQ(calls, 1);
    Steps(1);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(t->position(), Vector3(3, 0, 0));
}

TEST_F(TweenTest, RelativeAndFromForms) {
    Transform* moved = MakeTransform({1, 2, 3}, "moved");
    // A relative end is added to the start: (1, 2, 3) + (1, 0, -1) = (2, 2, 2).
    Tween::LocalMove(moved, {1, 0, -1}, 0.25f).SetRelative();
    Transform* grown = MakeTransform({}, "grown");
    grown->localScale({2, 2, 2});
    // From turns the direction round: the given zero becomes the start and the current scale (2,
    // 2, 2) the end.
    Tween::Scale(grown, Vector3::zero(), 0.25f).From();
    EXPECT_EQ(grown->localScale(), Vector3::zero());  // the from value shows at once
    Steps(4);
    EXPECT_EQ(moved->localPosition(), Vector3(2, 2, 2));
    EXPECT_EQ(grown->localScale(), Vector3(2, 2, 2));
}

TEST_F(TweenTest, FadeDrivesTheAlphaOfAFadeable) {
    auto* faded = GameObject::Create("label")->AddComponent<Faded>();
    int calls = 0;
    Tween::Fade(faded, 0.0f, 0.25f).SetEase(Ease::Linear).OnComplete([&] { ++calls; });
    Steps(2);
    EXPECT_FLOAT_EQ(faded->value, 0.5f);
    Steps(2);
    EXPECT_EQ(faded->value, 0.0f);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, MissingTargetIsAProgrammingError) {
    EXPECT_THROW(Tween::Move(nullptr, {}, 1.0f), MissingReferenceError);
    EXPECT_THROW(Tween::Fade(nullptr, 0.0f, 1.0f), MissingReferenceError);
    // Fadeable but not a component. Such a target is refused with a different error than a null
    // one.
    struct Loose : IFadeable {
        float alpha() const override { return 1.0f; }
        void alpha(float) override {}
    } loose;
    EXPECT_THROW(Tween::Fade(&loose, 0.0f, 1.0f), std::invalid_argument);
}

TEST_F(TweenTest, FailingCallbackIsLoggedAndOtherTweensGoOn) {
    LogCapture log;
    Transform* a = MakeTransform({}, "a");
    Transform* b = MakeTransform({}, "b");
    int calls = 0;
    // Both tweens end in the same step. The exception must stay inside the engine, and the tween
    // that raised it must still be removed, as the active count of 0 below shows.
    Tween::Move(a, {1, 0, 0}, 0.25f).OnComplete([] { throw std::runtime_error("cup lost"); });
    Tween::Move(b, {1, 0, 0}, 0.25f).OnComplete([&] { ++calls; });
    Steps(4);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cup lost"));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, ResetForgetsEveryTweenSilently) {
    Transform* t = MakeTransform();
    int calls = 0;
    Tween tween = Tween::Move(t, {1, 0, 0}, 0.25f).OnComplete([&] { ++calls; });
    Engine::Reset();
    // Twice the steps the tween would have needed, so a callback that survived the reset would
    // show up.
    Steps(8);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(tween.active());
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

}  // namespace
}  // namespace engine::test
