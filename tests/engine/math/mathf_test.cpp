/*
 * Checks the scalar helpers against values worked out by hand: clamping, interpolation, wrapping,
 * angles, rounding and approximate equality. Most rows sit where a simple formula goes astray,
 * such as negative input, equal ends, the step from 360 to 0 and exact halves.
 */
#include "engine/math/mathf.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// One row: the call's result, already computed when the table is built, and a label to name it on
// failure.
struct Case {
    const char* what;
    float actual;
    float expected;
};

TEST(Mathf, Table) {
    // Some rows traced: PingPong(4, 3) is one past the top, so 3 - 1 = 2, and 7 is one into the
    // next round trip of 6, so 1. InverseLerp with equal ends gives 0 in place of a division by
    // zero. LerpAngle goes from 350 by half of +20 and returns 360, not wrapped to 0. SmoothStep
    // at 0.25 is 0.25 * 0.25 * (3 - 2 * 0.25) = 0.15625.
    const Case cases[] = {
        {"Clamp below", Mathf::Clamp(-2.0f, -1.0f, 1.0f), -1.0f},
        {"Clamp above", Mathf::Clamp(5.0f, -1.0f, 1.0f), 1.0f},
        {"Clamp01", Mathf::Clamp01(1.5f), 1.0f},
        {"Lerp clamps", Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f},
        {"LerpUnclamped", Mathf::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f},
        {"InverseLerp", Mathf::InverseLerp(2.0f, 4.0f, 3.5f), 0.75f},
        {"InverseLerp reversed", Mathf::InverseLerp(4.0f, 2.0f, 3.5f), 0.25f},
        {"InverseLerp empty", Mathf::InverseLerp(3.0f, 3.0f, 3.0f), 0.0f},
        {"Repeat", Mathf::Repeat(7.5f, 3.0f), 1.5f},
        {"Repeat negative", Mathf::Repeat(-1.0f, 3.0f), 2.0f},
        {"PingPong up", Mathf::PingPong(1.0f, 3.0f), 1.0f},
        {"PingPong down", Mathf::PingPong(4.0f, 3.0f), 2.0f},
        {"PingPong again", Mathf::PingPong(7.0f, 3.0f), 1.0f},
        {"MoveTowards step", Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f},
        {"MoveTowards down", Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f},
        {"MoveTowards arrives", Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f},
        {"Sign zero", Mathf::Sign(0.0f), 1.0f},
        {"Sign negative", Mathf::Sign(-0.5f), -1.0f},
        {"DeltaAngle across zero", Mathf::DeltaAngle(350.0f, 10.0f), 20.0f},
        {"DeltaAngle backwards", Mathf::DeltaAngle(10.0f, 350.0f), -20.0f},
        {"DeltaAngle half turn", Mathf::DeltaAngle(0.0f, 180.0f), 180.0f},
        {"DeltaAngle many turns", Mathf::DeltaAngle(0.0f, 725.0f), 5.0f},
        {"LerpAngle short way", Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f},
        {"SmoothStep middle", Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f},
        {"SmoothStep eased", Mathf::SmoothStep(0.0f, 1.0f, 0.25f), 0.15625f},
        {"SmoothStep clamps", Mathf::SmoothStep(0.0f, 1.0f, 3.0f), 1.0f},
    };
    // Floats near 360 are about 3e-5 apart, so the tolerance asks for an exact result in that row.
    for (const auto& c : cases) EXPECT_NEAR(c.actual, c.expected, 1e-5f) << c.what;
}

TEST(Mathf, IntegerRounding) {
    // Halves round to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. Floor goes down and not
    // towards zero: -2.5 gives -3.
    const std::tuple<float, int, int, int> cases[] = {
        // value, round, floor, ceil
        {2.5f, 2, 2, 3}, {3.5f, 4, 3, 4}, {-2.5f, -2, -3, -2}, {-1.2f, -1, -2, -1}, {4.0f, 4, 4, 4},
    };
    for (auto [v, round, floor, ceil] : cases) {
        EXPECT_EQ(Mathf::RoundToInt(v), round) << v;
        EXPECT_EQ(Mathf::FloorToInt(v), floor) << v;
        EXPECT_EQ(Mathf::CeilToInt(v), ceil) << v;
    }
    EXPECT_EQ(Mathf::Clamp(7, 0, 5), 5);
    EXPECT_EQ(Mathf::Clamp(-7, 0, 5), 0);
    EXPECT_EQ(Mathf::Abs(-3), 3);
    EXPECT_EQ(Mathf::Min(2, -4), -4);
    EXPECT_EQ(Mathf::Max(2.5f, -4.0f), 2.5f);
}

TEST(Mathf, ApproximatelyScalesWithMagnitude) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.0001f));
    // The allowed gap grows with the values: 0.5 at a million is a relative 5e-7 and passes, while
    // 1e-4 at 1 does not. Against zero even 1e-6 is too much.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-6f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
}

}  // namespace
}  // namespace engine
