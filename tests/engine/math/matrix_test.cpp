/*
 * Checks that TRS builds a matrix that scales, turns, then moves, and how the three multiply
 * functions differ in their use of translation and w.
 */
#include "engine/math/matrix.h"

#include <gtest/gtest.h>

#include "engine/math/expect_near.h"

namespace engine {
namespace {

using testing::Near;

TEST(Matrix, TrsScalesThenRotatesThenMoves) {
    // The unequal scale and the turn on all axes make a wrong order show.
    Vector3 position(1, 2, 3), scale(2, 3, 4);
    Quaternion rotation = Quaternion::Euler(30, 60, 90);
    glm::mat4 m = TRS(position, rotation, scale);
    for (Vector3 v : {Vector3::zero(), Vector3::right(), Vector3(1, -2, 0.5f)}) {
        Vector3 expected = position + rotation * Vector3::Scale(scale, v);
        EXPECT_TRUE(Near(MultiplyPoint(m, v), expected)) << v;
        EXPECT_TRUE(Near(MultiplyPoint3x4(m, v), expected)) << v;
        EXPECT_TRUE(Near(MultiplyVector(m, v), rotation * Vector3::Scale(scale, v))) << v;
    }
}

TEST(Matrix, MultiplyPointDividesByW) {
    glm::mat4 m(1.0f);
    // m[3] is GLM's fourth column. The point (2, 2, 2) becomes (4, 6, 8) with w = 2: MultiplyPoint
    // divides to (2, 3, 4), MultiplyPoint3x4 skips the division, and MultiplyVector skips the move
    // as well.
    m[3] = glm::vec4(2, 4, 6, 2);
    EXPECT_TRUE(Near(MultiplyPoint(m, {2, 2, 2}), {2, 3, 4}));
    EXPECT_TRUE(Near(MultiplyPoint3x4(m, {2, 2, 2}), {4, 6, 8}));
    EXPECT_TRUE(Near(MultiplyVector(m, {2, 2, 2}), {2, 2, 2}));
}

}  // namespace
}  // namespace engine
