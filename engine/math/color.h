#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace engine {

// An RGBA colour with channels in [0, 1] (not clamped: arithmetic may go outside).
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Color yellow() { return {1.0f, 0.92f, 0.016f}; }
    static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f}; }
    static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f}; }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // Channel-wise interpolation; t is clamped to [0, 1].
    static Color Lerp(Color from, Color to, float t);

    // "#RRGGBB" or "#RRGGBBAA" (hex digits in either case); nothing for any other text.
    static std::optional<Color> ParseHex(std::string_view text);
    // As ParseHex, but a text that does not parse is a programming error and throws
    // std::invalid_argument.
    static Color FromHex(std::string_view text);
    // "#RRGGBBAA" in upper case, channels clamped to [0, 1] and rounded to bytes.
    std::string ToHex() const;
};

inline Color operator+(Color x, Color y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
inline Color operator-(Color x, Color y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}
// Channel-wise product, as when tinting.
inline Color operator*(Color x, Color y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
inline Color operator*(Color c, float s) {
    return {c.r * s, c.g * s, c.b * s, c.a * s};
}
inline Color operator*(float s, Color c) {
    return c * s;
}
inline bool operator==(Color x, Color y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}
inline bool operator!=(Color x, Color y) {
    return !(x == y);
}

inline std::ostream& operator<<(std::ostream& os, Color c) {
    return os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ')';
}

}  // namespace engine
