/*
 * Checks EaseValue, which maps a progress t to an eased fraction, and IsKnownEase, which tells
 * real enum values from stray ones. One table of curves drives the rules shared by the whole set:
 * exact ends, clamping outside 0 to 1 and a smooth run into both ends. Computed midpoints then
 * tell the shapes apart, and the last tests cover overshoot and unknown values.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

// A new curve has to be added here too: one left out skips the shared checks without any test
// failing.
constexpr Ease kAll[] = {
    Ease::Linear,     Ease::InSine,       Ease::OutSine,    Ease::InOutSine, Ease::InQuad,
    Ease::OutQuad,    Ease::InOutQuad,    Ease::InCubic,    Ease::OutCubic,  Ease::InOutCubic,
    Ease::InQuart,    Ease::OutQuart,     Ease::InOutQuart, Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo,  Ease::InBack,       Ease::OutBack,    Ease::InOutBack, Ease::InElastic,
    Ease::OutElastic, Ease::InOutElastic, Ease::InBounce,   Ease::OutBounce, Ease::InOutBounce,
};

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
    for (Ease e : kAll) {
        SCOPED_TRACE(static_cast<int>(e));
        EXPECT_EQ(EaseValue(e, 0.0f), 0.0f);
        EXPECT_EQ(EaseValue(e, 1.0f), 1.0f);
        EXPECT_EQ(EaseValue(e, -0.5f), 0.0f);
        EXPECT_EQ(EaseValue(e, 2.0f), 1.0f);
        // NaN fails every ordered comparison, so clamping with plain less-than tests could let it
        // through; it has to come out as 0.
        EXPECT_EQ(EaseValue(e, NAN), 0.0f);
    }
}

// The exact endpoints must not be a jump: each curve itself runs into them.
TEST(EaseTest, EveryCurveRunsContinuouslyIntoItsEndpoints) {
    for (Ease e : kAll) {
        SCOPED_TRACE(static_cast<int>(e));
        EXPECT_NEAR(EaseValue(e, 1e-4f), 0.0f, 0.01f);
        EXPECT_NEAR(EaseValue(e, 1.0f - 1e-4f), 1.0f, 0.01f);
    }
}

TEST(EaseTest, MidpointsOfKnownCurves) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // InOutQuad at 0.25 is 2 · 0.25² = 0.125, and at 0.75 it mirrors to 1 - 0.125 = 0.875.
    // InBounce is OutBounce turned round: 1 - 0.765625 = 0.234375.
    const Case cases[] = {
        {Ease::Linear, 0.5f, 0.5f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InSine, 0.5f, 1.0f - std::cos(0.25f * 3.14159265f)},
        {Ease::OutSine, 0.5f, std::sin(0.25f * 3.14159265f)},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBack, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(EaseTest, BackAndElasticCurvesOvershoot) {
    EXPECT_GT(EaseValue(Ease::OutBack, 0.6f), 1.0f);
    EXPECT_LT(EaseValue(Ease::InBack, 0.3f), 0.0f);
    EXPECT_GT(EaseValue(Ease::OutElastic, 0.1f), 1.0f);
}

TEST(EaseTest, UnknownValuesAreRecognisedAndEaseLinearly) {
    const Ease bogus = static_cast<Ease>(99);
    EXPECT_FALSE(IsKnownEase(bogus));
    EXPECT_FALSE(IsKnownEase(static_cast<Ease>(-1)));
    EXPECT_EQ(EaseValue(bogus, 0.3f), 0.3f);
    for (Ease e : kAll) EXPECT_TRUE(IsKnownEase(e));
}

}  // namespace
}  // namespace engine
