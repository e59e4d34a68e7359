#pragma once

#include <array>

#include "engine/math/quaternion.h"
#include "engine/math/ray.h"
#include "engine/math/vector3.h"

namespace engine {

// A box in world space with its own axes: what a box collider covers once its transform's
// rotation and scale are applied, and the shape of an overlap query.
struct OrientedBox {
    Vector3 center;
    std::array<Vector3, 3> axes{Vector3::right(), Vector3::up(), Vector3::forward()};  // unit
    Vector3 halfExtents;  // along each axis, never negative

    OrientedBox() = default;
    OrientedBox(Vector3 center_, Vector3 halfExtents_, Quaternion rotation);

    // Whether every axis lies along a world axis, so that the box is its axis-aligned bounds.
    bool IsAxisAligned() const;
    // Half-size of the smallest axis-aligned box holding this one.
    Vector3 AxisAlignedExtents() const;

    // Where the ray enters the box, when it does within [0, maxDistance]: `distance` along the
    // ray and the outward `normal` of the face it enters through. A ray that starts inside the
    // box does not hit it (it never enters).
    bool Raycast(const Ray& ray, float maxDistance, float& distance, Vector3& normal) const;

    // Whether the two boxes share any point; boxes that only touch overlap.
    static bool Overlap(const OrientedBox& a, const OrientedBox& b);
};

}  // namespace engine
