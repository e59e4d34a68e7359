#pragma once

#include <gtest/gtest.h>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine::testing {

// Vectors equal within `tolerance` in every component.
inline ::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    Vector3 d = actual - expected;
    if (std::fabs(d.x) <= tolerance && std::fabs(d.y) <= tolerance && std::fabs(d.z) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << actual << " is not within " << tolerance << " of " << expected;
}

// Two quaternions turn a set of test vectors the same way: compares rotations, not their
// (sign-ambiguous) components.
inline ::testing::AssertionResult SameRotation(Quaternion actual, Quaternion expected,
                                               float tolerance = 1e-4f) {
    for (Vector3 v : {Vector3::right(), Vector3::up(), Vector3::forward(), Vector3(1, -2, 3)}) {
        auto r = Near(actual * v, expected * v, tolerance);
        if (!r) return r << " rotating " << v << " (" << actual << " vs " << expected << ')';
    }
    return ::testing::AssertionSuccess();
}

}  // namespace engine::testing
