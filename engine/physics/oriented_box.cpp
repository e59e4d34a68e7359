/*
 * Does the geometry of turned boxes: their world bounds, where a ray enters them and whether two
 * of them meet. The constructor turns a rotation into three axes, and each test projects points or
 * extents onto such axes and compares plain numbers. The tests take the axes to be unit length and
 * at right angles, so the rotation passed in must be normalized.
 */
#include "engine/physics/oriented_box.h"

#include <cmath>

namespace engine {

// Negative half extents, as a mirrored scale would give, are folded to positive; the tests below
// rely on -h <= h.
OrientedBox::OrientedBox(Vector3 center_, Vector3 halfExtents_, Quaternion rotation)
    : center(center_),
      axes{rotation * Vector3::right(), rotation * Vector3::up(), rotation * Vector3::forward()},
      halfExtents(std::fabs(halfExtents_.x), std::fabs(halfExtents_.y), std::fabs(halfExtents_.z)) {
}

bool OrientedBox::IsAxisAligned() const {
    // An axis lies along a world axis when exactly one component is nonzero. The comparison is
    // exact, so a tiny rounding residue makes the box count as turned.
    for (const Vector3& a : axes)
        if ((a.x != 0.0f) + (a.y != 0.0f) + (a.z != 0.0f) != 1) return false;
    return true;
}

Vector3 OrientedBox::AxisAlignedExtents() const {
    Vector3 e;
    // Each axis adds its own reach along x, y and z. Half extents (1, 1, 1) turned 45 degrees
    // about y give about (1.41, 1, 1.41).
    for (int i = 0; i < 3; ++i) {
        const Vector3 a = axes[i] * halfExtents[i];
        e += Vector3(std::fabs(a.x), std::fabs(a.y), std::fabs(a.z));
    }
    return e;
}

bool OrientedBox::Raycast(const Ray& ray, float maxDistance, float& distance,
                          Vector3& normal) const {
    // The negated comparison also turns away a NaN distance.
    if (ray.direction == Vector3::zero() || !(maxDistance >= 0.0f)) return false;
    const Vector3 offset = ray.origin - center;
    float tEnter = -Mathf::Infinity, tExit = Mathf::Infinity;
    int enterAxis = -1;
    float enterSign = 0.0f;
    // Clips the ray against the three pairs of faces in turn; it is inside the box where all three
    // intervals overlap, from the latest entry to the earliest exit. Distances are counted in
    // lengths of ray.direction.
    for (int i = 0; i < 3; ++i) {
        const float o = Vector3::Dot(offset, axes[i]);
        const float d = Vector3::Dot(ray.direction, axes[i]);
        const float h = halfExtents[i];
        if (std::fabs(d) < 1e-12f) {
            // Parallel to this pair of faces: only a ray running between them can hit.
            if (o < -h || o > h) return false;
            continue;
        }
        // With o = -5, d = 1 and h = 1 the ray enters at 4 and leaves at 6, through the face whose
        // normal is -axis.
        float t1 = (-h - o) / d, t2 = (h - o) / d;
        // The face entered first is the one facing against the ray.
        const float sign = d > 0.0f ? -1.0f : 1.0f;
        if (t1 > t2) std::swap(t1, t2);
        // The strict comparison keeps the lower axis when a ray enters exactly through an edge or
        // corner.
        if (t1 > tEnter) {
            tEnter = t1;
            enterAxis = i;
            enterSign = sign;
        }
        if (t2 < tExit) tExit = t2;
    }
    // A negative entry means that the ray starts inside the box or that the box lies behind it. A
    // start exactly on the entry face gives 0 and is a hit.
    if (enterAxis < 0 || tEnter > tExit || tEnter < 0.0f || tEnter > maxDistance) return false;
    distance = tEnter;
    normal = axes[enterAxis] * enterSign;
    return true;
}

// Separating axis test over the 15 candidate axes (the faces of both boxes and the cross
// products of their edges).
bool OrientedBox::Overlap(const OrientedBox& a, const OrientedBox& b) {
    // Near-parallel edges make the cross-product axes degenerate; the small slack keeps such
    // pairs from being reported apart through rounding.
    constexpr float kSlack = 1e-6f;
    float r[3][3], absR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // Expresses b's axes in a's frame, so the tests below need no world coordinates.
            r[i][j] = Vector3::Dot(a.axes[i], b.axes[j]);
            absR[i][j] = std::fabs(r[i][j]) + kSlack;
        }
    const Vector3 d = b.center - a.center;
    const float t[3] = {Vector3::Dot(d, a.axes[0]), Vector3::Dot(d, a.axes[1]),
                        Vector3::Dot(d, a.axes[2])};
    const Vector3& ea = a.halfExtents;
    const Vector3& eb = b.halfExtents;

    for (int i = 0; i < 3; ++i) {
        const float ra = ea[i];
        const float rb = eb.x * absR[i][0] + eb.y * absR[i][1] + eb.z * absR[i][2];
        // Boxes of half extent 1 whose centers are 2 apart still overlap, since 2 is not greater
        // than 1 + 1.
        if (std::fabs(t[i]) > ra + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = ea.x * absR[0][j] + ea.y * absR[1][j] + ea.z * absR[2][j];
        const float rb = eb[j];
        const float proj = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::fabs(proj) > ra + rb) return false;
    }
    // The candidate is the cross product of a's axis i and b's axis j. It is perpendicular to
    // both, so only the other two extents of each box add to its radius.
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            const float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            const float proj = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            if (std::fabs(proj) > ra + rb) return false;
        }
    }
    return true;
}

}  // namespace engine
