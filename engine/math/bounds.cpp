/*
 * Containment, overlap, growth, ray and distance operations on an axis-aligned box, worked out
 * axis by axis from its lowest and highest corners. Faces belong to the box, so touching counts as
 * contact.
 */
#include "engine/math/bounds.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"

namespace engine {

bool Bounds::Contains(Vector3 p) const {
    Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& o) const {
    Vector3 lo = min(), hi = max(), olo = o.min(), ohi = o.max();
    return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z &&
           hi.z >= olo.z;
}

void Bounds::Encapsulate(Vector3 point) {
    SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    Encapsulate(other.min());
    Encapsulate(other.max());
}

void Bounds::Expand(float amount) {
    // The amount is split between both sides: Expand(2) adds 1 to each extent.
    extents += Vector3::one() * (amount * 0.5f);
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    Vector3 lo = min(), hi = max();
    // The range of ray parameters inside all the axes handled so far; each axis can only narrow
    // it.
    float tEnter = -Mathf::Infinity, tExit = Mathf::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        float o = ray.origin[axis], d = ray.direction[axis];
        if (std::fabs(d) < 1e-12f) {
            // Parallel to this pair of faces: a hit only if the ray runs between them.
            if (o < lo[axis] || o > hi[axis]) return false;
            continue;
        }
        float t1 = (lo[axis] - o) / d, t2 = (hi[axis] - o) / d;
        // Min and max order the two crossings for either direction sign. With faces at -1 and 1,
        // origin -3 and direction 1, the ray enters at 2 and leaves at 4.
        tEnter = std::max(tEnter, std::min(t1, t2));
        tExit = std::min(tExit, std::max(t1, t2));
    }
    if (tExit < tEnter || tExit < 0.0f) return false;
    // An origin inside the box gives a negative entry, reported as 0. On a miss the argument is
    // left untouched.
    distance = std::max(tEnter, 0.0f);
    return true;
}

Vector3 Bounds::ClosestPoint(Vector3 p) const {
    Vector3 lo = min(), hi = max();
    return {std::clamp(p.x, lo.x, hi.x), std::clamp(p.y, lo.y, hi.y), std::clamp(p.z, lo.z, hi.z)};
}

float Bounds::SqrDistance(Vector3 p) const {
    // Zero for a point inside, since ClosestPoint then returns the point itself.
    return (ClosestPoint(p) - p).sqrMagnitude();
}

}  // namespace engine
