#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>

#include "engine/math/vector2.h"

namespace engine {

// An integer grid position or step, e.g. a board cell; usable as a key in hashed and ordered
// containers.
struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}

    static constexpr Vector2Int zero() { return {0, 0}; }
    static constexpr Vector2Int one() { return {1, 1}; }
    static constexpr Vector2Int up() { return {0, 1}; }
    static constexpr Vector2Int down() { return {0, -1}; }
    static constexpr Vector2Int left() { return {-1, 0}; }
    static constexpr Vector2Int right() { return {1, 0}; }

    float magnitude() const {
        return static_cast<float>(
            std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y));
    }
    Vector2 ToVector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
};

constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vector2Int operator*(Vector2Int v, int s) {
    return {v.x * s, v.y * s};
}
constexpr Vector2Int operator*(int s, Vector2Int v) {
    return {v.x * s, v.y * s};
}
constexpr bool operator==(Vector2Int a, Vector2Int b) {
    return a.x == b.x && a.y == b.y;
}
constexpr bool operator!=(Vector2Int a, Vector2Int b) {
    return !(a == b);
}
// Orders by x, then y, so cells sort column by column.
constexpr bool operator<(Vector2Int a, Vector2Int b) {
    return a.x != b.x ? a.x < b.x : a.y < b.y;
}

inline std::ostream& operator<<(std::ostream& os, Vector2Int v) {
    return os << '(' << v.x << ", " << v.y << ')';
}

}  // namespace engine

template <>
struct std::hash<engine::Vector2Int> {
    std::size_t operator()(engine::Vector2Int v) const noexcept {
        // Both halves of the key go into distinct bits, so nearby cells never collide.
        auto ux = static_cast<std::uint64_t>(static_cast<std::uint32_t>(v.x));
        auto uy = static_cast<std::uint64_t>(static_cast<std::uint32_t>(v.y));
        return std::hash<std::uint64_t>{}((ux << 32) | uy);
    }
};
