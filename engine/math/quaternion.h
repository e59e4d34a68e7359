#pragma once

#include <glm/gtc/quaternion.hpp>
#include <ostream>

#include "engine/math/vector3.h"

namespace engine {

// A rotation. Euler angles are in degrees and are applied z first, then x, then y; they read
// back in [0, 360).
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    // The identity rotation.
    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    explicit Quaternion(const glm::quat& q) : x(q.x), y(q.y), z(q.z), w(q.w) {}
    glm::quat ToGlm() const { return glm::quat(w, x, y, z); }

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
    // The Euler angles (degrees, each in [0, 360)) that Euler() turns back into this rotation.
    Vector3 eulerAngles() const;

    // Rotation by `degrees` about `axis` (any length; a zero axis gives the identity).
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // Rotation whose forward (z) looks along `forward` and whose up leans towards `upwards`.
    // A zero forward gives the identity; an up parallel to forward is ignored.
    static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::up());
    // Shortest rotation turning direction `from` into direction `to`.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);

    static Quaternion Inverse(Quaternion q);
    static float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Angle between two rotations in degrees, [0, 180].
    static float Angle(Quaternion a, Quaternion b);
    // Spherical interpolation along the shortest arc; t is clamped to [0, 1].
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    // Normalised linear interpolation along the shortest arc; t is clamped to [0, 1].
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    // Turns `from` towards `to` by at most maxDegreesDelta degrees.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);

    // Unit-length copy; the identity for a (near) zero quaternion.
    Quaternion normalized() const;
};

// Composition: (a * b) rotates by b first, then by a.
Quaternion operator*(Quaternion a, Quaternion b);
// Rotates a point or direction.
Vector3 operator*(Quaternion q, Vector3 v);
// Same rotation: q and -q count as equal, with a small tolerance for float error.
bool operator==(Quaternion a, Quaternion b);
inline bool operator!=(Quaternion a, Quaternion b) {
    return !(a == b);
}

inline std::ostream& operator<<(std::ostream& os, Quaternion q) {
    return os << '(' << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ')';
}

}  // namespace engine
