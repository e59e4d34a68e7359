/*
 * Drives one mover through single moves, paths, cancellation and heading queries, and judges it by
 * where it ends and how many frames it needs. The usual pattern is to issue a move, then step the
 * engine until isMove() turns false. Callbacks are observed through event lists that append a tag
 * to one shared vector, which shows both how often and in which order they were raised. Durations
 * are counted in whole frames, so they are compared with a tolerance of two or three frames.
 */
#include "game/customers/moving_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/event_list.h"
#include "engine/core/transform.h"
#include "engine/templates/instantiate.h"
#include "engine/templates/object_template.h"

namespace {

using engine::Vector3;

// An object moved by a controller whose first path leg takes 0.5 s and whose walking speed
// value is 2, stepped frame by frame.
class MovingControllerTest : public ::testing::Test {
  protected:
    // A frame count times this gives seconds, so a 0.5 s leg shows up as about 50 frames.
    static constexpr float kFrame = 0.01f;

    void SetUp() override {
        engine::Engine::Reset();
        auto walker = engine::ObjectTemplate::FromText(
            R"({"name": "Walker", "components": [{"type": "MovingController",
                "fields": {"_durationMovePath": 0.5, "_speedMoveNormal": 2}}]})",
            "walker");
        // A failed assertion leaves SetUp here, before the empty template would be dereferenced.
        ASSERT_TRUE(walker);
        mover_ = engine::Instantiate(*walker)->GetComponent<MovingController>();
    }
    void TearDown() override { engine::Engine::Reset(); }

    // A list that notes `tag` each time it is raised.
    engine::EventList Noting(std::string tag) {
        engine::EventList list;
        // The tag is captured by value because the listener outlives this call; `this` is captured
        // as a pointer, so a list must not be raised once the fixture is gone.
        list.AddListener([this, tag] { raised_.push_back(tag); });
        return list;
    }
    // Frames until the mover stops (at most `limit`); how many it took.
    int FramesUntilStill(int limit = 2000) {
        // Returns 0 for a mover that is already still. One that never stops yields `limit`, by
        // default 2000 frames or 20 s, which misses the expected durations and fails the test
        // instead of hanging it.
        int n = 0;
        while (mover_->isMove() && n < limit) {
            engine::Engine::Step(kFrame);
            ++n;
        }
        return n;
    }
    Vector3 At() const { return mover_->transform()->position(); }

    MovingController* mover_ = nullptr;
    std::vector<std::string> raised_;
};

TEST_F(MovingControllerTest, SpeedBasedTimesCountOnlyXAndY) {
    // Seconds per unit on x and y: a target that differs only in z is reached at once.
    mover_->MoveTo({0, 0, 7}, 9.0f, Noting("done"), false, engine::Ease::Linear, true);
    EXPECT_TRUE(mover_->isMove());
    EXPECT_EQ(FramesUntilStill(), 1);
    EXPECT_EQ(At(), Vector3(0, 0, 7));
    EXPECT_EQ(raised_, std::vector<std::string>{"done"});

    // Starts from (0, 0, 7), where the last move ended, so the distance is sqrt(9 + 16) = 5 and
    // the walk takes 5 * 2 = 10 s. The 9 s passed in would give 900 frames instead of 1000, so the
    // check tells the two apart.
    mover_->MoveTo({3, 4, 7}, 9.0f, std::nullopt, false, engine::Ease::Linear, true);
    EXPECT_NEAR(FramesUntilStill() * kFrame, 5 * 2.0f, 0.02f) << "distance 5 times 2 s per unit";

    mover_->MoveTo({3, 4, 0}, 0.3f, std::nullopt, false, engine::Ease::Linear, false);
    EXPECT_NEAR(FramesUntilStill() * kFrame, 0.3f, 0.02f) << "the given time otherwise";
}

TEST_F(MovingControllerTest, WalkingSpeedReportsTheStraightDistanceAndStartsAfterTheDelay) {
    struct Case {
        bool isUseSpeedDf;
        float seconds;  // delay 0.2 s plus the walk
    };
    // The distance is sqrt(4 + 16 + 16) = 6. With the flag set, the walk takes 6 / 2 = 3 s after
    // the delay; without it, the target is reached as soon as the delay is over.
    for (const Case& c : {Case{true, 0.2f + 6.0f / 2.0f}, Case{false, 0.2f}}) {
        mover_->transform()->position({0, 0, 0});
        // Passed as an output: the -1 must be replaced by the call itself, before any frame runs.
        float distance = -1;
        mover_->MoveTo({2, 4, 4}, distance, Noting("done"), false, engine::Ease::Linear,
                       c.isUseSpeedDf, 0.2f);
        EXPECT_FLOAT_EQ(distance, 6.0f) << "x, y and z all count";
        engine::Engine::Step(0.1f);
        EXPECT_EQ(At(), Vector3(0, 0, 0)) << "still waiting out the delay";
        // The single 0.1 s step above is not part of the frame count, so it is added back.
        const float seconds = 0.1f + FramesUntilStill() * kFrame;
        EXPECT_NEAR(seconds, c.seconds, 0.02f) << "speed-based " << c.isUseSpeedDf;
        EXPECT_EQ(At(), Vector3(2, 4, 4));
    }
    EXPECT_EQ(raised_.size(), 2u);
}

TEST_F(MovingControllerTest, MovingToAPointFacesIt) {
    mover_->MoveTo({-5, 0, 0}, 1.0f, std::nullopt, true, engine::Ease::Linear, false);
    // Read without stepping the engine, so the turn has to happen inside MoveTo and not during the
    // walk.
    const Vector3 forward = mover_->transform()->forward();
    EXPECT_NEAR(forward.x, -1.0f, 1e-5);
    EXPECT_NEAR(forward.z, 0.0f, 1e-5);

    mover_->CancelAllMove();
    // No frame has run, so target and position are equal and the direction has zero length. The
    // object must keep facing -x from the first call.
    mover_->MoveTo(At(), 1.0f, std::nullopt, true, engine::Ease::Linear, false);
    EXPECT_NEAR(mover_->transform()->forward().x, -1.0f, 1e-5) << "no heading to its own spot";
}

TEST_F(MovingControllerTest, TheFirstLegOfAPathTakesItsFixedTimeHoweverLong) {
    mover_->MoveAlongPath({{100, 0, 0}, {100, 1, 0}}, Noting("complete"), 0, std::nullopt);
    // Half of the 0.5 s leg, hence half of the 100 units: x = 50.
    engine::Engine::Step(0.25f);
    EXPECT_EQ(At(), Vector3(50, 0, 0));
    engine::Engine::Step(0.25f);
    EXPECT_EQ(At(), Vector3(100, 0, 0)) << "100 units in 0.5 s";
    EXPECT_NEAR(FramesUntilStill() * kFrame, 1 * 2.0f, 0.03f) << "then 1 unit at 2 s per unit";
    EXPECT_EQ(raised_, std::vector<std::string>{"complete"});
}

TEST_F(MovingControllerTest, ALegThatDiffersOnlyInZTakesNoTime) {
    // The second leg has an x and y distance of 0, so its 50 units of z cost no time and the total
    // stays at the 0.5 s of the first leg.
    mover_->MoveAlongPath({{1, 0, 0}, {1, 0, 50}}, Noting("complete"), 0, std::nullopt);
    const int frames = FramesUntilStill();
    EXPECT_NEAR(frames * kFrame, 0.5f, 0.03f);
    EXPECT_EQ(At(), Vector3(1, 0, 50));
}

TEST_F(MovingControllerTest, TheWayEventIsRaisedOnceOnReachingTheFirstPoint) {
    struct Case {
        int indexActiveEvent;
        std::vector<std::string> raised;
    };
    // The positive indices 3 and 1 give the same result, an event at the first point; 0 and -2
    // give no such event.
    const Case cases[] = {{3, {"first point", "complete"}},
                          {1, {"first point", "complete"}},
                          {0, {"complete"}},
                          {-2, {"complete"}}};
    for (const Case& c : cases) {
        raised_.clear();
        mover_->transform()->position({0, 0, 0});
        bool reachedFirst = false;
        engine::EventList onTheWay = Noting("first point");
        // Samples the position at the moment the event is raised; after the walk the mover would
        // already stand on the last point.
        onTheWay.AddListener([&] { reachedFirst = At() == Vector3(1, 0, 0); });
        mover_->MoveAlongPath({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}},
                              Noting("complete"), c.indexActiveEvent, onTheWay);
        FramesUntilStill();
        // One more frame after the stop, so that a late or repeated event would still be in the
        // list when it is compared.
        engine::Engine::Step(kFrame);
        EXPECT_EQ(raised_, c.raised) << "indexActiveEvent " << c.indexActiveEvent;
        if (c.raised.size() == 2) {
            EXPECT_TRUE(reachedFirst);
        }
    }
}

TEST_F(MovingControllerTest, CancellingAPathEndsItSilently) {
    mover_->MoveAlongPath({{1, 0, 0}, {2, 0, 0}}, Noting("complete"), 1, Noting("first point"));
    // 0.2 s into the 0.5 s leg, so the mover is still short of the first point and neither event
    // is due yet.
    engine::Engine::Step(0.2f);
    mover_->CancelAllMove();
    EXPECT_FALSE(mover_->isMove());
    // 3 s of frames, more than the 0.3 s left of the first leg plus 2 s for the second, so a path
    // that was still running would have raised both events by now.
    for (int i = 0; i < 300; ++i) engine::Engine::Step(kFrame);
    EXPECT_TRUE(raised_.empty());
    EXPECT_NE(At(), Vector3(1, 0, 0));
}

TEST_F(MovingControllerTest, AnEmptyPathIsFinishedAtOnce) {
    mover_->MoveAlongPath({}, Noting("complete"), 1, Noting("first point"));
    // Checked without a step: completion is raised inside the call, and the first-point event
    // stays out because there is no such point.
    EXPECT_EQ(raised_, std::vector<std::string>{"complete"});
    EXPECT_FALSE(mover_->isMove());
}

TEST_F(MovingControllerTest, HeadingIsMeasuredFromPlusXTowardsPlusZ) {
    struct Case {
        Vector3 from, to;
        float degrees;
    };
    // The last case starts away from the origin and also changes y: dx = 1 and dz = -1 give -45,
    // reported as 315 degrees, while the 14 units of y are ignored.
    const Case cases[] = {{{0, 0, 0}, {0, 0, -1}, 270.0f}, {{0, 0, 0}, {1, 0, 0}, 0.0f},
                          {{0, 0, 0}, {0, 0, 1}, 90.0f},   {{0, 0, 0}, {-1, 0, 0}, 180.0f},
                          {{2, 5, 2}, {3, -9, 1}, 315.0f}};
    for (const Case& c : cases)
        EXPECT_NEAR(mover_->GetAngle(c.from, c.to), c.degrees, 1e-3) << c.from << " to " << c.to;
}

}  // namespace
