// The exact box tests behind the physics queries.
#include "engine/physics/oriented_box.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Two unit cubes, one turned 45 degrees about z (an edge along z on top), the other 45 degrees
// about x (an edge along x underneath), stacked on y. Their faces never separate them; only the
// axis across both edges (y) does, so this pair checks the edge-edge part of the test.
OrientedBox CrossedUpper(float gap) {
    const float reach = std::sqrt(0.5f);  // centre to edge of a turned unit cube
    return OrientedBox({0, 2 * reach + gap, 0}, {0.5f, 0.5f, 0.5f}, Quaternion::Euler(45, 0, 0));
}
const OrientedBox kCrossedLower({0, 0, 0}, {0.5f, 0.5f, 0.5f}, Quaternion::Euler(0, 0, 45));

TEST(OrientedBoxTest, CrossedEdgesAreSeparatedOnlyByTheirCommonAxis) {
    EXPECT_FALSE(OrientedBox::Overlap(kCrossedLower, CrossedUpper(0.05f)));
    EXPECT_FALSE(OrientedBox::Overlap(CrossedUpper(0.05f), kCrossedLower));
    EXPECT_TRUE(OrientedBox::Overlap(kCrossedLower, CrossedUpper(-0.05f)));
}

TEST(OrientedBoxTest, AxisAlignedExtentsOfATurnedBox) {
    const OrientedBox box({1, 2, 3}, {1, 0.5f, 2}, Quaternion::Euler(0, 90, 0));
    const Vector3 e = box.AxisAlignedExtents();
    EXPECT_NEAR(e.x, 2.0f, 1e-6f);
    EXPECT_NEAR(e.y, 0.5f, 1e-6f);
    EXPECT_NEAR(e.z, 1.0f, 1e-6f);
}

TEST(OrientedBoxTest, RayEntryDistanceAndFace) {
    const OrientedBox box({0, 0, 0}, {1, 1, 1}, Quaternion::identity());
    struct Case {
        Ray ray;
        bool hits;
        float distance;
        Vector3 normal;
    } cases[] = {
        {Ray({0, 5, 0}, Vector3::down()), true, 4, Vector3::up()},
        {Ray({-3, 0.5f, 0}, Vector3::right()), true, 2, Vector3::left()},
        {Ray({0, 0, -2}, Vector3::forward()), true, 1, Vector3::back()},
        {Ray({0, 5, 0}, Vector3::up()), false, 0, {}},              // pointing away
        {Ray({3, 5, 0}, Vector3::down()), false, 0, {}},            // passing beside
        {Ray({0, 0, 0}, Vector3::down()), false, 0, {}},            // starting inside
        {Ray({0, 1, 0}, Vector3::down()), true, 0, Vector3::up()},  // starting on the face
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ray);
        float distance = -1;
        Vector3 normal;
        ASSERT_EQ(box.Raycast(c.ray, 100, distance, normal), c.hits);
        if (!c.hits) continue;
        EXPECT_FLOAT_EQ(distance, c.distance);
        EXPECT_EQ(normal, c.normal);
    }
}

}  // namespace
}  // namespace engine
