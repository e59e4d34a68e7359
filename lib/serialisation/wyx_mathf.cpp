/*
 * Turns vectors into bracketed, comma-separated text and back. Writing formats each component
 * through one helper; reading goes through one template that demands an exact number of floats and
 * gives none on a malformed part. The public readers turn that none into the zero vector, so a
 * caller cannot tell a bad text from a real zero.
 */
#include "lib/serialisation/wyx_mathf.h"

#include <array>
#include <charconv>
#include <optional>
#include <system_error>

#include "engine/core/number_text.h"

namespace {

std::string FloatText(float f) {
    char buf[32];
    auto [end, ec] = engine::FloatToChars(buf, buf + sizeof buf, f);
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

std::string_view TrimBlanks(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// The N floats of a text like "(1, 2, 3)", or none when it does not hold exactly N of them.
template <std::size_t N>
std::optional<std::array<float, N>> ReadFloats(std::string_view text) {
    // Blanks outside the brackets go first, or they would hide the brackets from the loops below.
    text = TrimBlanks(text);
    while (!text.empty() && (text.front() == '(' || text.front() == ')')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == '(' || text.back() == ')')) text.remove_suffix(1);
    std::array<float, N> values{};
    std::size_t count = 0;
    while (true) {
        std::size_t comma = text.find(',');
        // Without a further comma, substr takes the whole rest, which is the last part.
        std::string_view part = TrimBlanks(text.substr(0, comma));
        // Tested before values[count] is written: with N = 3, the fourth number of "1,2,3,4" is
        // refused instead of landing past the array.
        if (count == N) return std::nullopt;
        auto [end, ec] =
            engine::NumberFromChars(part.data(), part.data() + part.size(), values[count]);
        // The number must fill its part, so "1x" is refused, and so is the empty part in "1,,3".
        if (part.empty() || ec != std::errc() || end != part.data() + part.size())
            return std::nullopt;
        ++count;
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    if (count != N) return std::nullopt;
    return values;
}

}  // namespace

std::string WyxMathf::Vector3ToString(engine::Vector3 v) {
    return "(" + FloatText(v.x) + ", " + FloatText(v.y) + ", " + FloatText(v.z) + ")";
}

std::string WyxMathf::Vector2ToString(engine::Vector2 v) {
    return "(" + FloatText(v.x) + ", " + FloatText(v.y) + ")";
}

engine::Vector3 WyxMathf::StringToVector3(std::string_view text) {
    auto f = ReadFloats<3>(text);
    return f ? engine::Vector3{(*f)[0], (*f)[1], (*f)[2]} : engine::Vector3{0.0f, 0.0f, 0.0f};
}

engine::Vector2 WyxMathf::StringToVector2(std::string_view text) {
    auto f = ReadFloats<2>(text);
    return f ? engine::Vector2{(*f)[0], (*f)[1]} : engine::Vector2{0.0f, 0.0f};
}
