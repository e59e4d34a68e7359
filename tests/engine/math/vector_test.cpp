/*
 * Checks Vector3, Vector2 and Vector2Int: arithmetic, lengths, interpolation, angles and
 * conversions, and for the integer type its use as a container key. Most inputs are small whole
 * numbers or 3-4-5 triangles, so results can be compared exactly; Near and EXPECT_NEAR are used
 * where roots or trigonometry may round. Zero and very short vectors are tried wherever a division
 * by length would otherwise fail.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <unordered_set>

#include "engine/math/expect_near.h"
#include "engine/math/vector2.h"
#include "engine/math/vector2_int.h"
#include "engine/math/vector3.h"

namespace engine {
namespace {

using testing::Near;

TEST(Vector3, CrossFollowsTheLeftHandedAxes) {
    // The three axes follow each other in a cycle; swapping the operands of any of these would
    // negate the result.
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
    EXPECT_EQ(Vector3::Cross(Vector3::forward(), Vector3::right()), Vector3::up());
}

TEST(Vector3, Arithmetic) {
    Vector3 a(1, 2, 3), b(4, -5, 6);
    EXPECT_EQ(a + b, Vector3(5, -3, 9));
    EXPECT_EQ(a - b, Vector3(-3, 7, -3));
    EXPECT_EQ(2.0f * a, a * 2.0f);
    EXPECT_EQ(a * 2.0f, Vector3(2, 4, 6));
    EXPECT_EQ(b / 2.0f, Vector3(2, -2.5f, 3));
    EXPECT_EQ(-a, Vector3(-1, -2, -3));
    Vector3 c = a;
    // Adding b and taking a away leaves b, and the factor of 3 cancels, so one comparison covers
    // all four compound operators.
    c += b;
    c -= a;
    c *= 3;
    c /= 3;
    EXPECT_EQ(c, b);
    // Inequality notices a difference of 0.0001 in a single component.
    EXPECT_NE(a, Vector3(1, 2, 3.0001f));
    EXPECT_EQ(Vector3::Dot(a, b), 12.0f);
    EXPECT_EQ(Vector3::Scale(a, b), Vector3(4, -10, 18));
    EXPECT_EQ(Vector3::Min(a, b), Vector3(1, -5, 3));
    EXPECT_EQ(Vector3::Max(a, b), Vector3(4, 2, 6));
}

TEST(Vector3, IndexingIsChecked) {
    Vector3 v(1, 2, 3);
    v[2] = 7;
    EXPECT_EQ(v.z, 7.0f);
    EXPECT_EQ(v[0], 1.0f);
    EXPECT_THROW(v[3], std::out_of_range);
    // A negative index must be caught as well as one past the end.
    EXPECT_THROW(v[-1], std::out_of_range);
    const Vector2 w(1, 2);
    EXPECT_EQ(w[1], 2.0f);
    EXPECT_THROW(w[2], std::out_of_range);
}

TEST(Vector3, LengthsAndNormalising) {
    Vector3 v(3, 0, 4);
    EXPECT_EQ(v.magnitude(), 5.0f);
    EXPECT_EQ(v.sqrMagnitude(), 25.0f);
    EXPECT_TRUE(Near(v.normalized(), {0.6f, 0, 0.8f}, 1e-6f));
    EXPECT_EQ(Vector3::zero().normalized(), Vector3::zero());
    // Not zero, but too short to give a dependable direction, so it is normalised to zero and not
    // blown up to unit length.
    Vector3 tiny(1e-7f, 0, 0);
    tiny.Normalize();
    EXPECT_EQ(tiny, Vector3::zero());
    EXPECT_EQ(Vector3::Distance({1, 1, 1}, {1, 4, 5}), 5.0f);
    // A vector over the limit keeps its direction and is shortened; one under it comes back
    // unchanged.
    EXPECT_TRUE(Near(Vector3::ClampMagnitude(v, 1), v.normalized()));
    EXPECT_EQ(Vector3::ClampMagnitude(v, 10), v);
}

TEST(Vector3, InterpolationAndMoving) {
    Vector3 a(0, 0, 0), b(10, 0, 0);
    EXPECT_EQ(Vector3::Lerp(a, b, 0.25f), Vector3(2.5f, 0, 0));
    // Lerp holds t to at most 1 and ends at b, while LerpUnclamped carries on to 20.
    EXPECT_EQ(Vector3::Lerp(a, b, 2), b);
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2), Vector3(20, 0, 0));
    EXPECT_EQ(Vector3::MoveTowards(a, b, 3), Vector3(3, 0, 0));
    // The step of 30 exceeds the distance of 10, so it lands on b.
    EXPECT_EQ(Vector3::MoveTowards(a, b, 30), b);
}

TEST(Vector3, AnglesProjectionsAndReflection) {
    EXPECT_NEAR(Vector3::Angle(Vector3::right(), Vector3::forward()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle({1, 0, 0}, {-2, 0, 0}), 180.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle({1, 0, 0}, {1, 1, 0}), 45.0f, 1e-4f);
    // A zero vector has no direction; the angle is defined as 0 so that no NaN comes out.
    EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::up()), 0.0f);
    // The length of the second vector drops out: dot 8 over squared length 4 is 2, and 2 * (0, 2,
    // 0) = (0, 4, 0). A zero target gives zero.
    EXPECT_TRUE(Near(Vector3::Project({3, 4, 5}, {0, 2, 0}), {0, 4, 0}));
    EXPECT_EQ(Vector3::Project({3, 4, 5}, Vector3::zero()), Vector3::zero());
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane({3, 4, 5}, Vector3::up()), {3, 0, 5}));
    // Only the part along the normal changes sign, as for a ball bouncing off the floor.
    EXPECT_TRUE(Near(Vector3::Reflect({1, -1, 0}, Vector3::up()), {1, 1, 0}));
}

TEST(Vector3, ConvertsToTheFlatVectorAndGlm) {
    EXPECT_EQ(Vector3(Vector2(1, 2)), Vector3(1, 2, 0));
    EXPECT_EQ(Vector3(1, 2, 3).xy(), Vector2(1, 2));
    EXPECT_EQ(Vector3(glm::vec3(1, 2, 3)), Vector3(1, 2, 3));
    EXPECT_EQ(Vector3(1, 2, 3).ToGlm(), glm::vec3(1, 2, 3));
    EXPECT_EQ(Vector2(glm::vec2(1, 2)), Vector2(1, 2));
}

TEST(Vector2, OperationsMatchTheirThreeDimensionalForms) {
    Vector2 a(3, 4), b(-1, 2);
    EXPECT_EQ(a + b, Vector2(2, 6));
    EXPECT_EQ(a - b, Vector2(4, 2));
    EXPECT_EQ(2.0f * a, Vector2(6, 8));
    EXPECT_EQ(a / 2.0f, Vector2(1.5f, 2));
    EXPECT_EQ(-a, Vector2(-3, -4));
    EXPECT_EQ(a.magnitude(), 5.0f);
    EXPECT_EQ(Vector2::Dot(a, b), 5.0f);
    EXPECT_EQ(Vector2::Distance(a, Vector2::zero()), 5.0f);
    EXPECT_EQ(Vector2::Lerp(a, b, 0.5f), Vector2(1, 3));
    // The target is 5 away, so one unit along it is (3/5, 4/5).
    EXPECT_EQ(Vector2::MoveTowards(Vector2::zero(), a, 1), Vector2(0.6f, 0.8f));
    EXPECT_EQ(Vector2::Scale(a, b), Vector2(-3, 8));
    EXPECT_NEAR(Vector2::ClampMagnitude(a, 2).magnitude(), 2.0f, 1e-6f);
    EXPECT_NEAR(Vector2::Angle(Vector2::up(), Vector2::left()), 90.0f, 1e-4f);
    EXPECT_EQ(Vector2::Min(a, b), Vector2(-1, 2));
    EXPECT_EQ(Vector2::Max(a, b), Vector2(3, 4));
    EXPECT_EQ(Vector2::zero().normalized(), Vector2::zero());
}

TEST(Vector2Int, WorksAsAHashedAndOrderedKey) {
    // Five entries with (1, 2) given twice leave four; pairs with swapped coordinates must stay
    // separate.
    std::unordered_set<Vector2Int> cells{{1, 2}, {2, 1}, {1, 2}, {-1, 0}, {0, -1}};
    EXPECT_EQ(cells.size(), 4u);
    EXPECT_TRUE(cells.count(Vector2Int(2, 1)));
    EXPECT_FALSE(cells.count(Vector2Int(2, 2)));

    // A board-sized block of cells gets distinct hashes.
    std::unordered_set<std::size_t> hashes;
    // -20 to 20 is 41 values per axis. Equal hashes would still be correct for a set, so this
    // guards lookup speed by asking for no full-hash collision in the block.
    for (int x = -20; x <= 20; ++x)
        for (int y = -20; y <= 20; ++y) hashes.insert(std::hash<Vector2Int>{}({x, y}));
    EXPECT_EQ(hashes.size(), 41u * 41u);

    // Order goes by x first, then y, so (0, 9) comes before (1, -2) despite its larger y.
    std::set<Vector2Int> ordered{{1, 5}, {0, 9}, {1, -2}};
    EXPECT_EQ(*ordered.begin(), Vector2Int(0, 9));
    EXPECT_EQ(*ordered.rbegin(), Vector2Int(1, 5));
}

TEST(Vector2Int, Arithmetic) {
    Vector2Int a(2, 3);
    EXPECT_EQ(a + Vector2Int::right(), Vector2Int(3, 3));
    EXPECT_EQ(a - Vector2Int::up(), Vector2Int(2, 2));
    EXPECT_EQ(a * 2, Vector2Int(4, 6));
    EXPECT_EQ(-1 * a, Vector2Int(-2, -3));
    EXPECT_NE(a, Vector2Int(3, 2));
    // The components are integers, but the length is a float.
    EXPECT_EQ(Vector2Int(3, 4).magnitude(), 5.0f);
    EXPECT_EQ(a.ToVector2(), Vector2(2, 3));
    EXPECT_EQ(Vector2Int::left() + Vector2Int::down(), -1 * Vector2Int::one());
}

}  // namespace
}  // namespace engine
