/*
 * Checks Quaternion by what it does to vectors, since q and -q have different components but
 * describe one rotation. The tests cover building from Euler angles, axis and angle, look
 * directions and vector pairs, then reading angles back, composing and interpolating. Many rows
 * sit at awkward inputs: the poles of the Euler angles, zero vectors, opposite directions and
 * inputs that are not of unit length.
 */
#include "engine/math/quaternion.h"

#include <gtest/gtest.h>

#include "engine/math/expect_near.h"
#include "engine/math/mathf.h"

namespace engine {
namespace {

using testing::Near;
using testing::SameRotation;

TEST(Quaternion, QuarterTurnAboutYTurnsForwardIntoRightAndReadsBackExactly) {
    for (Quaternion q : {Quaternion::AngleAxis(90, Vector3::up()), Quaternion::Euler(0, 90, 0)}) {
        EXPECT_TRUE(Near(q * Vector3::forward(), Vector3::right()));
        Vector3 e = q.eulerAngles();
        // x and z must be exactly 0, with no rounding residue; only y has a tolerance.
        EXPECT_EQ(e.x, 0.0f);
        EXPECT_NEAR(e.y, 90.0f, 1e-4f);
        EXPECT_EQ(e.z, 0.0f);
    }
}

struct EulerCase {
    Vector3 euler;
    // The angles eulerAngles() must give back (already wrapped into [0, 360)), or nothing when
    // several triples are equally valid.
    std::optional<Vector3> readBack;
};

class EulerRoundTrip : public ::testing::TestWithParam<EulerCase> {};

// Runs once per table row. Each row must read back angles that are in range and rebuild the same
// rotation; the angles themselves are compared only where the row names a single valid triple.
TEST_P(EulerRoundTrip, ReadsBackTheSameRotation) {
    const EulerCase& c = GetParam();
    Quaternion q = Quaternion::Euler(c.euler);
    Vector3 back = q.eulerAngles();
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(back[i], 0.0f) << back;
        // The strict bound matters for tiny negative angles: -1e-9f + 360 rounds to exactly 360,
        // which is out of range.
        EXPECT_LT(back[i], 360.0f) << back;
    }
    EXPECT_TRUE(SameRotation(Quaternion::Euler(back), q)) << "read back " << back;
    if (c.readBack) {
        // Compared as an angle difference, so 359.999 against 0 counts as 0.001 apart and not as
        // nearly a full turn.
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(Mathf::DeltaAngle(back[i], (*c.readBack)[i]), 0.0f, 2e-3f)
                << "component " << i << " of " << back;
    }
}

// At x = 90 the z angle is taken from y, so (90, 30, 20) reads as (90, 10, 0); at x = 270 it is
// added, giving 50. Rows without a read-back have another triple for the same rotation, as (180,
// 0, 0) has (0, 180, 180), or lie too near a pole for stable angles.
INSTANTIATE_TEST_SUITE_P(
    Table, EulerRoundTrip,
    ::testing::Values(
        EulerCase{{0, 90, 0}, Vector3(0, 90, 0)}, EulerCase{{30, 45, 60}, Vector3(30, 45, 60)},
        EulerCase{{0, 0, 270}, Vector3(0, 0, 270)}, EulerCase{{350, 10, 0}, Vector3(350, 10, 0)},
        EulerCase{{-30, -45, 400}, Vector3(330, 315, 40)},
        EulerCase{{45, 200, 300}, Vector3(45, 200, 300)},
        EulerCase{{89.5f, 10, 20}, Vector3(89.5f, 10, 20)},
        EulerCase{{270.5f, 100, 5}, Vector3(270.5f, 100, 5)},
        // At the poles y and z turn about the same axis; z folds into y.
        EulerCase{{90, 0, 0}, Vector3(90, 0, 0)}, EulerCase{{90, 30, 0}, Vector3(90, 30, 0)},
        EulerCase{{90, 30, 20}, Vector3(90, 10, 0)}, EulerCase{{270, 30, 20}, Vector3(270, 50, 0)},
        EulerCase{{89.999f, 123, 45}, std::nullopt}, EulerCase{{180, 0, 0}, std::nullopt},
        EulerCase{{120, 250, 170}, std::nullopt}));

struct RotateCase {
    Vector3 euler;
    Vector3 in;
    Vector3 out;
};

// Euler angles apply z first, then x, then y; each row would come out differently in any other
// order.
TEST(Quaternion, EulerAppliesZThenXThenY) {
    // First row traced: z does nothing, x takes forward to down, and y leaves down in place. With
    // y before x, forward would go to right and stay there.
    const RotateCase cases[] = {
        {{90, 90, 0}, Vector3::forward(), Vector3::down()},
        {{90, 90, 0}, Vector3::right(), Vector3::back()},
        {{90, 90, 0}, Vector3::up(), Vector3::right()},
        {{0, 90, 90}, Vector3::right(), Vector3::up()},
        {{90, 0, 90}, Vector3::right(), Vector3::forward()},
        {{90, 0, 0}, Vector3::forward(), Vector3::down()},
        {{0, 0, 90}, Vector3::right(), Vector3::up()},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.in, c.out)) << "Euler " << c.euler;
}

TEST(Quaternion, CompositionAppliesTheRightOperandFirst) {
    Quaternion a = Quaternion::Euler(10, 20, 30), b = Quaternion::Euler(-40, 70, 5);
    Vector3 v(1, 2, 3);
    // The product must match applying b and then a, which fixes the order for chains of parent and
    // child rotations.
    EXPECT_TRUE(Near((a * b) * v, a * (b * v)));
    EXPECT_TRUE(Near(Quaternion::Inverse(a) * (a * v), v));
    EXPECT_TRUE(SameRotation(a * Quaternion::Inverse(a), Quaternion::identity()));
}

struct LookCase {
    Vector3 forward;
    Vector3 up;
    Vector3 right;  // where the rotation takes the x axis
    Vector3 upOut;  // ... and the y axis
};

TEST(Quaternion, LookRotationAimsForwardAndKeepsUpUpright) {
    // Expected axes are the images of right and up. In the second row, looking along +x carries
    // the x axis to -z. For the up of (0, 1, 1), the part along forward is dropped, leaving (0, 1,
    // 0).
    const LookCase cases[] = {
        {Vector3::forward(), Vector3::up(), Vector3::right(), Vector3::up()},
        {Vector3::right(), Vector3::up(), Vector3::back(), Vector3::up()},
        {{0, 0, -5}, Vector3::up(), Vector3::left(), Vector3::up()},
        // A camera looking down at the board with screen-up along +z.
        {Vector3::down(), Vector3::forward(), Vector3::right(), Vector3::forward()},
        // An up that is not perpendicular to forward only picks the side.
        {Vector3::forward(), {0, 1, 1}, Vector3::right(), Vector3::up()},
        {Vector3::forward(), Vector3::down(), Vector3::left(), Vector3::down()},
    };
    for (const auto& c : cases) {
        Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        // The given direction may have any length, such as (0, 0, -5), so it is normalised before
        // comparing.
        EXPECT_TRUE(Near(q * Vector3::forward(), c.forward.normalized())) << c.forward;
        EXPECT_TRUE(Near(q * Vector3::right(), c.right)) << c.forward;
        EXPECT_TRUE(Near(q * Vector3::up(), c.upOut)) << c.forward;
    }
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::down(), Vector3::forward()).eulerAngles(),
                     {90, 0, 0}));
}

TEST(Quaternion, LookRotationDegenerateInputs) {
    // A zero vector names no direction, so the result is no turn at all.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
    // Up parallel to forward: still a proper rotation that looks along forward.
    for (Vector3 forward : {Vector3::up(), Vector3(0, -3, 0)}) {
        Quaternion q = Quaternion::LookRotation(forward, Vector3::up());
        // Dot(q, q) is the squared length, so this asks for a unit quaternion.
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
        EXPECT_TRUE(Near(q * Vector3::forward(), forward.normalized())) << forward;
        // Any side is acceptable when up gives no hint, so only the frame is checked: right cross
        // up equals forward just when the axes are perpendicular and not mirrored.
        EXPECT_TRUE(
            Near(Vector3::Cross(q * Vector3::right(), q * Vector3::up()), forward.normalized()))
            << forward;
    }
}

TEST(Quaternion, SlerpAndLerpEndsMiddleAndClamping) {
    Quaternion a = Quaternion::Euler(0, 0, 0), b = Quaternion::AngleAxis(90, Vector3::up());
    // The same rotation as b with its sign flipped; blending towards it without a sign check would
    // go the long way round.
    Quaternion negB(-b.x, -b.y, -b.z, -b.w);
    // Both functions share a signature, so the checks on ends, clamping and sign run on each
    // through a pointer.
    for (auto* f : {&Quaternion::Slerp, &Quaternion::Lerp}) {
        EXPECT_TRUE(SameRotation(f(a, b, 0.0f), a));
        EXPECT_TRUE(SameRotation(f(a, b, 1.0f), b));
        EXPECT_TRUE(SameRotation(f(a, b, 2.0f), b));
        EXPECT_TRUE(SameRotation(f(a, b, -1.0f), a));
        // The same rotation written with the opposite sign takes the same short way.
        EXPECT_TRUE(SameRotation(f(a, negB, 0.5f), f(a, b, 0.5f)));
    }
    EXPECT_TRUE(
        SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::AngleAxis(45, Vector3::up())));
    // Asked of Slerp only, which sweeps the angle evenly: a third of 90 is 30. A normalised
    // straight blend gives about 29.3 here, though it agrees with Slerp halfway.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 1.0f / 3.0f),
                             Quaternion::AngleAxis(30, Vector3::up())));
}

TEST(Quaternion, AngleAndRotateTowards) {
    Quaternion a = Quaternion::Euler(10, 0, 0);
    // The axis is not of unit length, yet the turn between a and b must still be 90 degrees.
    Quaternion b = a * Quaternion::AngleAxis(90, Vector3(1, 1, 0));
    EXPECT_NEAR(Quaternion::Angle(a, b), 90.0f, 1e-3f);
    EXPECT_EQ(Quaternion::Angle(a, a), 0.0f);
    Quaternion step = Quaternion::RotateTowards(a, b, 30);
    EXPECT_NEAR(Quaternion::Angle(a, step), 30.0f, 1e-2f);
    EXPECT_NEAR(Quaternion::Angle(step, b), 60.0f, 1e-2f);
    // A step larger than the remaining angle stops at b and does not overshoot.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(a, b, 500), b));
}

TEST(Quaternion, FromToRotationTurnsOneDirectionIntoTheOther) {
    // The rows include equal directions and exact opposites. For opposites the cross product is
    // zero and gives no axis, so some perpendicular one has to be chosen for the half turn.
    const std::pair<Vector3, Vector3> cases[] = {
        {Vector3::forward(), Vector3::right()},
        {{1, 2, 3}, {-3, 0.5f, 2}},
        {Vector3::up(), Vector3::up()},
        {Vector3::right(), Vector3::left()},
        {{0, 0, 2}, {0, 0, -1}},
        {{1, 1, 1}, {-1, -1, -1}},
    };
    for (auto [from, to] : cases) {
        Quaternion q = Quaternion::FromToRotation(from, to);
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
        EXPECT_TRUE(Near(q * from.normalized(), to.normalized())) << from << " -> " << to;
    }
}

TEST(Quaternion, EqualityMeansSameRotation) {
    Quaternion q = Quaternion::Euler(20, 30, 40);
    EXPECT_EQ(q, Quaternion(-q.x, -q.y, -q.z, -q.w));
    // Equality has some sense of scale: a single degree still counts as different.
    EXPECT_NE(q, Quaternion::Euler(20, 31, 40));
    EXPECT_NE(Quaternion::identity(), Quaternion::AngleAxis(1, Vector3::up()));
    // Input that holds no rotation, a zero axis or four zeros, becomes identity and not NaN.
    EXPECT_EQ(Quaternion::AngleAxis(37, Vector3::zero()), Quaternion::identity());
    EXPECT_EQ(Quaternion(0, 0, 0, 0).normalized(), Quaternion::identity());
}

TEST(Quaternion, ConvertsToAndFromGlm) {
    Quaternion q = Quaternion::Euler(15, 25, 35);
    glm::quat g = q.ToGlm();
    Vector3 v(1, 2, 3);
    // Both libraries must turn the vector alike, so converting may not flip an axis or mix up the
    // components.
    EXPECT_TRUE(Near(Vector3(g * v.ToGlm()), q * v));
    EXPECT_EQ(Quaternion(g), q);
}

}  // namespace
}  // namespace engine
