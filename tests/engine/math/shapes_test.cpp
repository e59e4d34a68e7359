/*
 * Checks the rectangle, ray and box types, chiefly at their borders, where the rules differ. Rect
 * leaves out its maximum edges and does not count touching as overlap; Bounds includes its whole
 * surface and does. The box tests go on to growing, nearest points and ray hits, with numbers that
 * can be followed by hand.
 */
#include <gtest/gtest.h>

#include "engine/math/bounds.h"
#include "engine/math/expect_near.h"
#include "engine/math/ray.h"
#include "engine/math/rect.h"

namespace engine {
namespace {

using testing::Near;

// With half-open edges, a point on the line shared by two adjoining rects belongs to just one of
// them.
TEST(Rect, ContainsTheMinimumEdgesButNotTheMaximumOnes) {
    Rect r(1, 2, 4, 3);  // x in [1, 5), y in [2, 5)
    const std::pair<Vector2, bool> cases[] = {
        {{1, 2}, true},       {{3, 3}, true},       {{4.999f, 4.999f}, true},
        {{5, 3}, false},      {{3, 5}, false},      {{5, 5}, false},
        {{0.999f, 3}, false}, {{3, 1.999f}, false}, {{1, 4.5f}, true},
    };
    for (auto [p, inside] : cases) EXPECT_EQ(r.Contains(p), inside) << p;
}

TEST(Rect, EdgesAndOverlap) {
    Rect r = Rect::MinMaxRect(1, 2, 5, 5);
    EXPECT_EQ(r, Rect(1, 2, 4, 3));
    EXPECT_EQ(r.xMin(), 1.0f);
    EXPECT_EQ(r.xMax(), 5.0f);
    EXPECT_EQ(r.yMin(), 2.0f);
    EXPECT_EQ(r.yMax(), 5.0f);
    EXPECT_EQ(r.center(), Vector2(3, 3.5f));
    EXPECT_EQ(r.size(), Vector2(4, 3));
    EXPECT_EQ(r.position(), Vector2(1, 2));
    EXPECT_EQ(Rect(Vector2(1, 2), Vector2(4, 3)), r);
    // The rects share only the unit square from (4, 4) to (5, 5), which is enough.
    EXPECT_TRUE(r.Overlaps(Rect(4, 4, 10, 10)));
    EXPECT_TRUE(r.Overlaps(Rect(2, 3, 1, 1)));
    EXPECT_FALSE(r.Overlaps(Rect(5, 2, 1, 1)));  // only touching
    EXPECT_FALSE(r.Overlaps(Rect(-3, -3, 1, 1)));
}

TEST(Ray, NormalisesItsDirection) {
    Ray ray({1, 0, 0}, {0, 0, 5});
    EXPECT_EQ(ray.direction, Vector3::forward());
    // Two units along the normalised direction, not two times the (0, 0, 5) that was passed in.
    EXPECT_EQ(ray.GetPoint(2), Vector3(1, 0, 2));
}

TEST(Bounds, CornersAndContainment) {
    // The second argument is the full size; extents are half of it, so min is (1, 1, 1) - (1, 2,
    // 3) = (0, -1, -2).
    Bounds b({1, 1, 1}, {2, 4, 6});
    EXPECT_EQ(b.extents, Vector3(1, 2, 3));
    EXPECT_EQ(b.size(), Vector3(2, 4, 6));
    EXPECT_EQ(b.min(), Vector3(0, -1, -2));
    EXPECT_EQ(b.max(), Vector3(2, 3, 4));
    EXPECT_TRUE(b.Contains({0, -1, -2}));
    EXPECT_TRUE(b.Contains({2, 3, 4}));
    EXPECT_TRUE(b.Contains({1, 1, 1}));
    EXPECT_FALSE(b.Contains({2.01f, 1, 1}));
    // Centre and extents are worked out anew: on x, the middle of -1 and 3 is 1 and half the width
    // is 2.
    b.SetMinMax({-1, -1, -1}, {3, 1, 1});
    EXPECT_EQ(b.center, Vector3(1, 0, 0));
    EXPECT_EQ(b.extents, Vector3(2, 1, 1));
}

TEST(Bounds, IntersectsCountsTouching) {
    Bounds b(Vector3::zero(), {2, 2, 2});
    // The boxes span -1 to 1 and 1 to 3 on x, sharing just the face at x = 1.
    EXPECT_TRUE(b.Intersects(Bounds({2, 0, 0}, {2, 2, 2})));
    EXPECT_TRUE(b.Intersects(Bounds({0.5f, 0.5f, 0.5f}, {0.1f, 0.1f, 0.1f})));
    EXPECT_FALSE(b.Intersects(Bounds({2.01f, 0, 0}, {2, 2, 2})));
    EXPECT_FALSE(b.Intersects(Bounds({0, 0, -3}, {2, 2, 2})));
}

TEST(Bounds, GrowsToHoldPointsAndBoxes) {
    Bounds b(Vector3::zero(), {2, 2, 2});
    // Only the side that falls short moves: max x goes from 1 to 3 and the other faces stay.
    b.Encapsulate(Vector3(3, 0, 0));
    EXPECT_EQ(b.min(), Vector3(-1, -1, -1));
    EXPECT_EQ(b.max(), Vector3(3, 1, 1));
    // This box spans 4.5 to 5.5 on y and lies within the others' range on x and z, so just max y
    // changes.
    b.Encapsulate(Bounds({0, 5, 0}, {1, 1, 1}));
    EXPECT_EQ(b.max(), Vector3(3, 5.5f, 1));
    EXPECT_EQ(b.min(), Vector3(-1, -1, -1));
    // The amount is added to the full size, so each face moves out by 1.
    b.Expand(2);
    EXPECT_EQ(b.min(), Vector3(-2, -2, -2));
    EXPECT_EQ(b.max(), Vector3(4, 6.5f, 2));
}

TEST(Bounds, ClosestPointAndDistance) {
    Bounds b(Vector3::zero(), {2, 2, 2});
    EXPECT_EQ(b.ClosestPoint({5, 0.5f, -3}), Vector3(1, 0.5f, -1));
    EXPECT_EQ(b.ClosestPoint({0.5f, 0.5f, 0.5f}), Vector3(0.5f, 0.5f, 0.5f));
    // The point is 3 beyond the box on x and 4 on y, so 9 + 16 = 25; a point inside gives 0.
    EXPECT_EQ(b.SqrDistance({4, 5, 0}), 25.0f);
    EXPECT_EQ(b.SqrDistance({0.2f, 0, 0}), 0.0f);
}

// One ray and its expected result; distance counts only when hit is true.
struct RayCase {
    const char* what;
    Ray ray;
    bool hit;
    float distance;
};

TEST(Bounds, IntersectRay) {
    const Bounds box(Vector3::zero(), {2, 2, 2});
    // The diagonal ray enters at (-1, -1, 0), having gone 2 on each of two axes, so sqrt(8). A ray
    // running along the surface still hits, and one starting inside reports 0. The last ray has
    // crossed the box's x range by z = -4.4, well before the box begins at z = -1.
    const RayCase cases[] = {
        {"straight on", Ray({0, 0, -5}, Vector3::forward()), true, 4.0f},
        {"from above", Ray({0.5f, 10, 0.5f}, Vector3::down()), true, 9.0f},
        {"diagonal", Ray({-3, -3, 0}, {1, 1, 0}), true, std::sqrt(8.0f)},
        {"along a face", Ray({1, 1, -5}, Vector3::forward()), true, 4.0f},
        {"origin inside", Ray({0.2f, 0.3f, 0}, Vector3::right()), true, 0.0f},
        {"pointing away", Ray({0, 0, -5}, Vector3::back()), false, 0.0f},
        {"parallel beside", Ray({0, 2, -5}, Vector3::forward()), false, 0.0f},
        {"passes by", Ray({-5, 0, -5}, {1, 0, 0.1f}), false, 0.0f},
    };
    for (const auto& c : cases) {
        // A miss must leave the caller's variable alone; -1 is no valid distance, so a stray write
        // would show.
        float distance = -1.0f;
        EXPECT_EQ(box.IntersectRay(c.ray, distance), c.hit) << c.what;
        if (c.hit)
            EXPECT_NEAR(distance, c.distance, 1e-5f) << c.what;
        else
            EXPECT_EQ(distance, -1.0f) << c.what;
    }
}

}  // namespace
}  // namespace engine
