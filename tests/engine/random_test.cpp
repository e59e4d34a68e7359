/*
 * Checks the static random generator by its observable promises rather than by fixed numbers.
 * Draws mixes the different kinds of draw, so equal lists mean that they all repeat after
 * InitState with the same seed. The tests that sample many values seed first too, which keeps
 * their statistical checks repeatable.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace engine {
namespace {

std::vector<float> Draws() {
    std::vector<float> out;
    for (int i = 0; i < 20; ++i) {
        out.push_back(Random::value());
        out.push_back(static_cast<float>(Random::Range(0, 1000)));
        out.push_back(Random::Range(-5.0f, 5.0f));
        Vector2 p = Random::insideUnitCircle();
        out.push_back(p.x);
        out.push_back(p.y);
    }
    return out;
}

TEST(Random, SameSeedSameSequence) {
    Random::InitState(1234);
    auto first = Draws();
    Random::InitState(1234);
    EXPECT_EQ(Draws(), first);
    Random::InitState(4321);
    EXPECT_NE(Draws(), first);
}

TEST(Random, IntRangeExcludesTheMaximumAndReachesEverythingElse) {
    Random::InitState(7);
    const std::pair<int, int> ranges[] = {{0, 3}, {-3, 2}, {10, 11}};
    for (auto [lo, hi] : ranges) {
        std::set<int> seen;
        // The widest range has 5 values (-3 to 1), so after 2000 draws a missing one means it
        // cannot be reached, not bad luck.
        for (int i = 0; i < 2000; ++i) {
            int v = Random::Range(lo, hi);
            ASSERT_GE(v, lo);
            ASSERT_LT(v, hi);
            seen.insert(v);
        }
        EXPECT_EQ(static_cast<int>(seen.size()), hi - lo) << lo << ".." << hi;
    }
    // The width here is 2^32 - 1, which does not fit in an int; computing it as one would
    // overflow.
    for (int i = 0; i < 200; ++i) ASSERT_LT(Random::Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(Random, EmptyIntRangeGivesTheMinimum) {
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
}

TEST(Random, FloatsStayInRange) {
    Random::InitState(99);
    float lowest = 1, highest = 0;
    for (int i = 0; i < 5000; ++i) {
        float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        float r = Random::Range(2.0f, 3.0f);
        ASSERT_GE(r, 2.0f);
        ASSERT_LE(r, 3.0f);
        ASSERT_LE(Random::insideUnitCircle().sqrMagnitude(), 1.0f + 1e-6f);
    }
    // Spread over the whole interval, not a corner of it.
    EXPECT_LT(lowest, 0.01f);
    // Of 5000 even draws about 50 lie above 0.99.
    EXPECT_GT(highest, 0.99f);
}

}  // namespace
}  // namespace engine
