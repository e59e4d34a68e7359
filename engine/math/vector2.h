/*
 * Provides a 2D float vector as a small value type with arithmetic, interpolation and measurement.
 * Lengths build on the squared magnitude, and the clamped operations reuse the unclamped or
 * normalising ones. The static helpers and free operators return new values, while the compound
 * operators and Normalize change the vector in place.
 */
#pragma once

#include <cmath>
#include <glm/vec2.hpp>
#include <ostream>
#include <stdexcept>

#include "engine/math/mathf.h"

namespace engine {

// A 2D point or direction: screen positions, UI sizes, board coordinates in the plane.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    explicit Vector2(const glm::vec2& v) : x(v.x), y(v.y) {}
    glm::vec2 ToGlm() const { return {x, y}; }

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }

    // Returns a reference, so v[0] = 3 writes x. An index other than 0 or 1 throws.
    float& operator[](int i) {
        if (i == 0) return x;
        if (i == 1) return y;
        throw std::out_of_range("Vector2 index out of range");
    }
    float operator[](int i) const {
        if (i == 0) return x;
        if (i == 1) return y;
        throw std::out_of_range("Vector2 index out of range");
    }

    // Avoids the square root, which is enough when only comparing lengths, as ClampMagnitude does.
    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Unit vector in the same direction; zero for (near) zero vectors.
    Vector2 normalized() const {
        float m = magnitude();
        // The threshold keeps tiny lengths from being divided by, so a vector no longer than 1e-5
        // becomes zero instead of a noisy direction.
        return m > 1e-5f ? Vector2(x / m, y / m) : zero();
    }
    void Normalize() { *this = normalized(); }

    Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // Dividing by zero does not throw; the components become infinite or NaN.
    Vector2& operator/=(float s) {
        x /= s;
        y /= s;
        return *this;
    }

    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) {
        return Vector2(a.x - b.x, a.y - b.y).magnitude();
    }
    // A t outside [0, 1] extrapolates: going from x = 0 to x = 10 with t = 1.5 gives 15.
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // Steps along the straight line to the target without overshooting. From (0, 0) to (3, 4) with
    // a step of 2, dist is 5 and k is 0.4, giving (1.2, 1.6). A negative step moves away from the
    // target.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
        Vector2 to(target.x - current.x, target.y - current.y);
        float dist = to.magnitude();
        // The zero test must come first in effect, since k divides by dist; it also returns the
        // target for a negative step when both points coincide.
        if (dist == 0.0f || (maxDistanceDelta >= 0.0f && dist <= maxDistanceDelta)) return target;
        float k = maxDistanceDelta / dist;
        return {current.x + to.x * k, current.y + to.y * k};
    }
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
        // Comparing squares leaves short vectors untouched and skips the square root. Longer ones
        // keep their direction: (3, 4) limited to 2 becomes (1.2, 1.6).
        if (v.sqrMagnitude() <= maxLength * maxLength) return v;
        Vector2 n = v.normalized();
        return {n.x * maxLength, n.y * maxLength};
    }
    // Unsigned angle between the two directions in degrees, [0, 180].
    static float Angle(Vector2 from, Vector2 to) {
        float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        // A zero-length input has no direction, so the angle is reported as 0 rather than dividing
        // by zero.
        if (denominator < 1e-15f) return 0.0f;
        // Rounding can push the ratio slightly past 1 for parallel vectors, where acos would
        // return NaN, hence the clamp.
        return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    // Works per component, so the result may equal neither input: (1, 5) and (3, 2) give (1, 2).
    // When one component is NaN, fmin picks the other.
    static Vector2 Min(Vector2 a, Vector2 b) { return {std::fmin(a.x, b.x), std::fmin(a.y, b.y)}; }
    static Vector2 Max(Vector2 a, Vector2 b) { return {std::fmax(a.x, b.x), std::fmax(a.y, b.y)}; }
};

inline Vector2 operator+(Vector2 a, Vector2 b) {
    return {a.x + b.x, a.y + b.y};
}
inline Vector2 operator-(Vector2 a, Vector2 b) {
    return {a.x - b.x, a.y - b.y};
}
inline Vector2 operator-(Vector2 v) {
    return {-v.x, -v.y};
}
inline Vector2 operator*(Vector2 v, float s) {
    return {v.x * s, v.y * s};
}
inline Vector2 operator*(float s, Vector2 v) {
    return {v.x * s, v.y * s};
}
inline Vector2 operator/(Vector2 v, float s) {
    return {v.x / s, v.y / s};
}
// Exact comparison; use Distance or Mathf::Approximately for tolerant checks.
inline bool operator==(Vector2 a, Vector2 b) {
    return a.x == b.x && a.y == b.y;
}
inline bool operator!=(Vector2 a, Vector2 b) {
    return !(a == b);
}

inline std::ostream& operator<<(std::ostream& os, Vector2 v) {
    return os << '(' << v.x << ", " << v.y << ')';
}

}  // namespace engine
