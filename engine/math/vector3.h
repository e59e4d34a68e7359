/*
 * Three-float value type for the engine's geometry, with the arithmetic, interpolation and
 * projection built on it. Most functions take their operands by value and return a new vector,
 * while Normalize, the compound operators and the mutable subscript work on the object itself.
 * Lengths and angles rest on sqrMagnitude and Dot. Functions that divide by a vector's own length
 * deal with tiny or zero lengths first; division by a caller's scalar has no such check.
 */
#pragma once

#include <cmath>
#include <glm/vec3.hpp>
#include <ostream>
#include <stdexcept>

#include "engine/math/mathf.h"
#include "engine/math/vector2.h"

namespace engine {

// A 3D point or direction. Left-handed: x right, y up, z forward.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    // A point of the plane, at z = 0.
    constexpr explicit Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}
    explicit Vector3(const glm::vec3& v) : x(v.x), y(v.y), z(v.z) {}
    glm::vec3 ToGlm() const { return {x, y, z}; }
    Vector2 xy() const { return {x, y}; }

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

    // Maps 0, 1 and 2 to x, y and z so that loops can run over the axes, without relying on how
    // the fields lie in memory. Any other index throws, negative ones included.
    float& operator[](int i) {
        switch (i) {
            case 0:
                return x;
            case 1:
                return y;
            case 2:
                return z;
        }
        throw std::out_of_range("Vector3 index out of range");
    }
    float operator[](int i) const {
        switch (i) {
            case 0:
                return x;
            case 1:
                return y;
            case 2:
                return z;
        }
        throw std::out_of_range("Vector3 index out of range");
    }

    // Takes no square root, so compare it with squared lengths. Components around 2e19 already
    // square past the float range and give infinity.
    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Unit vector in the same direction; zero for (near) zero vectors.
    Vector3 normalized() const {
        // (3, 0, 4) has m = 5 and gives (0.6, 0, 0.8). A NaN length fails the comparison and so
        // gives zero as well.
        float m = magnitude();
        return m > 1e-5f ? Vector3(x / m, y / m, z / m) : zero();
    }
    void Normalize() { *this = normalized(); }

    Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vector3& operator-=(Vector3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    Vector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    // The divisor is a copy, so v /= v.x divides all three components by the old x.
    Vector3& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        return *this;
    }

    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters: right() x up() gives forward(), and swapping the two flips the sign. Parallel
    // inputs give zero.
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) {
        return Vector3(a.x - b.x, a.y - b.y, a.z - b.z).magnitude();
    }
    // t outside [0, 1] extrapolates: from 0 to 10, t = 1.5 gives 15.
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
        Vector3 to(target.x - current.x, target.y - current.y, target.z - current.z);
        float dist = to.magnitude();
        // Returning target itself makes arrival exact, and the zero test keeps the division below
        // valid. A negative step moves away from target: from 0 towards 10 with -2, k is -0.2 and
        // the result is -2.
        if (dist == 0.0f || (maxDistanceDelta >= 0.0f && dist <= maxDistanceDelta)) return target;
        float k = maxDistanceDelta / dist;
        return {current.x + to.x * k, current.y + to.y * k, current.z + to.z * k};
    }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
        // Comparing squares spares the root for vectors that already fit. (6, 0, 8) with a limit
        // of 5 has 100 > 25 and becomes (3, 0, 4).
        if (v.sqrMagnitude() <= maxLength * maxLength) return v;
        Vector3 n = v.normalized();
        return {n.x * maxLength, n.y * maxLength, n.z * maxLength};
    }
    // Projection of v onto the line along onNormal; zero when onNormal is (near) zero.
    static Vector3 Project(Vector3 v, Vector3 onNormal) {
        float sqr = Dot(onNormal, onNormal);
        if (sqr < 1e-15f) return zero();
        // Dividing by the squared length lets onNormal have any length: (2, 3, 0) onto (0, 2, 0)
        // gives k = 6 / 4 = 1.5, hence (0, 3, 0).
        float k = Dot(v, onNormal) / sqr;
        return {onNormal.x * k, onNormal.y * k, onNormal.z * k};
    }
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
        // What remains after removing the part along the normal. A near-zero normal removes
        // nothing, so v comes back unchanged.
        Vector3 p = Project(v, planeNormal);
        return {v.x - p.x, v.y - p.y, v.z - p.z};
    }
    // Unsigned angle between the two directions in degrees, [0, 180].
    static float Angle(Vector3 from, Vector3 to) {
        float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (denominator < 1e-15f) return 0.0f;
        // Rounding can push the cosine of parallel vectors just past 1, where acos would return
        // NaN; hence the clamp.
        return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    // Mirrors a direction off the plane with the given (unit) normal.
    static Vector3 Reflect(Vector3 inDirection, Vector3 inNormal) {
        // (1, -1, 0) off the normal (0, 1, 0) has k = 2 and gives (1, 1, 0). Negating the normal
        // changes nothing, as its sign cancels out.
        float k = -2.0f * Dot(inNormal, inDirection);
        return {inNormal.x * k + inDirection.x, inNormal.y * k + inDirection.y,
                inNormal.z * k + inDirection.z};
    }
    // Works per component, so the result may equal neither input: (1, 5, 0) and (3, 2, 0) give (1,
    // 2, 0). Where one side is NaN, fmin takes the other.
    static Vector3 Min(Vector3 a, Vector3 b) {
        return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z)};
    }
    static Vector3 Max(Vector3 a, Vector3 b) {
        return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z)};
    }
};

inline Vector3 operator+(Vector3 a, Vector3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vector3 operator-(Vector3 a, Vector3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vector3 operator-(Vector3 v) {
    return {-v.x, -v.y, -v.z};
}
inline Vector3 operator*(Vector3 v, float s) {
    return {v.x * s, v.y * s, v.z * s};
}
inline Vector3 operator*(float s, Vector3 v) {
    return {v.x * s, v.y * s, v.z * s};
}
inline Vector3 operator/(Vector3 v, float s) {
    return {v.x / s, v.y / s, v.z / s};
}
// Exact comparison; use Distance for tolerant checks.
inline bool operator==(Vector3 a, Vector3 b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
// Defined through == so the two stay opposites: a vector holding NaN differs even from itself.
inline bool operator!=(Vector3 a, Vector3 b) {
    return !(a == b);
}

inline std::ostream& operator<<(std::ostream& os, Vector3 v) {
    return os << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

}  // namespace engine
