#pragma once

#include <ostream>

#include "engine/math/ray.h"
#include "engine/math/vector3.h"

namespace engine {

// An axis-aligned box given by its centre and half-size (colliders, renderer extents).
struct Bounds {
    Vector3 center;
    Vector3 extents;

    Bounds() = default;
    Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    void SetMinMax(Vector3 min, Vector3 max) {
        extents = (max - min) * 0.5f;
        center = min + extents;
    }

    // Points on the faces count as inside.
    bool Contains(Vector3 point) const;
    // Boxes that only touch count as intersecting.
    bool Intersects(const Bounds& other) const;
    // Grows the box just enough to hold the point / the other box.
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    // Grows the size by `amount` along every axis.
    void Expand(float amount);
    // Slab test. On a hit, `distance` is how far along the ray the box is entered, or 0 when
    // the ray starts inside; on a miss it is left unchanged.
    bool IntersectRay(const Ray& ray, float& distance) const;
    // The point of the box nearest to `point` (the point itself when inside).
    Vector3 ClosestPoint(Vector3 point) const;
    // Squared distance from `point` to the box; 0 inside.
    float SqrDistance(Vector3 point) const;
};

inline bool operator==(const Bounds& a, const Bounds& b) {
    return a.center == b.center && a.extents == b.extents;
}
inline bool operator!=(const Bounds& a, const Bounds& b) {
    return !(a == b);
}

inline std::ostream& operator<<(std::ostream& os, const Bounds& b) {
    return os << "Center: " << b.center << ", Extents: " << b.extents;
}

}  // namespace engine
