/*
 * Converts colours to and from hex text and blends them. Parsing checks the overall shape first,
 * then turns each pair of digits into a byte divided by 255; formatting clamps, scales and rounds
 * the other way, so byte values survive a round trip.
 */
#include "engine/math/color.h"

#include <cmath>
#include <stdexcept>

#include "engine/math/mathf.h"

namespace engine {
namespace {

// Returns -1 for a non-hex character, which ParseHex tests before using the value.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

int ToByte(float channel) {
    // Rounds halves up, so 0.5 gives 127.5 and then 128.
    return static_cast<int>(std::lround(Mathf::Clamp01(channel) * 255.0f));
}

}  // namespace

Color Color::Lerp(Color from, Color to, float t) {
    t = Mathf::Clamp01(t);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

std::optional<Color> Color::ParseHex(std::string_view text) {
    // These lengths guarantee complete digit pairs, keeping text[i + 1] in range below.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    // Alpha stays 1 when only six digits follow the '#'.
    float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    for (std::size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
        int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // "80" gives 8 * 16 + 0 = 128, about 0.502.
        channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color(channels[0], channels[1], channels[2], channels[3]);
}

Color Color::FromHex(std::string_view text) {
    if (auto c = ParseHex(text)) return *c;
    throw std::invalid_argument("not a colour: \"" + std::string(text) +
                                "\" (expected #RRGGBB or #RRGGBBAA)");
}

std::string Color::ToHex() const {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out = "#";
    for (float channel : {r, g, b, a}) {
        int v = ToByte(channel);
        out += kDigits[v / 16];
        out += kDigits[v % 16];
    }
    return out;
}

}  // namespace engine
