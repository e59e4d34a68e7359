/*
 * Checks Color's hex text in both directions and its arithmetic. Parsing is tested through
 * ParseHex, which returns an empty result for bad text, and FromHex, which throws for the same
 * text.
 */
#include "engine/math/color.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engine {
namespace {

TEST(Color, ParseHexAcceptsRgbAndRgba) {
    // Digits may be of either case, and six digits mean an alpha of 1.
    const std::pair<const char*, Color> cases[] = {
        {"#FF0000", Color::red()},
        {"#ffffff", Color::white()},
        {"#00000000", Color::clear()},
        {"#3366CC80", Color(51 / 255.0f, 102 / 255.0f, 204 / 255.0f, 128 / 255.0f)},
        {"#aBcDeF", Color(171 / 255.0f, 205 / 255.0f, 239 / 255.0f, 1)},
    };
    for (auto [text, expected] : cases) {
        auto parsed = Color::ParseHex(text);
        // ASSERT ends the test here, since the next check dereferences the result.
        ASSERT_TRUE(parsed) << text;
        EXPECT_EQ(*parsed, expected) << text;
        EXPECT_EQ(Color::FromHex(text), expected) << text;
    }
}

TEST(Color, ParseHexRejectsOtherTexts) {
    // A leading # and exactly 6 or 8 hex digits are required, so 5, 7 and 10 digits fail, as do
    // spaces.
    for (const char* text : {"", "#", "FF0000", "#FF000", "#FF00000", "#GG0000", "#FF0000FF00",
                             " #FF0000", "#FF 000", "red"}) {
        EXPECT_FALSE(Color::ParseHex(text)) << '"' << text << '"';
        EXPECT_THROW(Color::FromHex(text), std::invalid_argument) << '"' << text << '"';
    }
}

TEST(Color, ToHexRoundTripsAndClamps) {
    EXPECT_EQ(Color::red().ToHex(), "#FF0000FF");
    EXPECT_EQ(Color::clear().ToHex(), "#00000000");
    // Channels are clamped first, so 2 gives FF and -1 gives 00; 0.5 * 255 = 127.5 rounds up to
    // 128, which is 80 in hex.
    EXPECT_EQ(Color(2.0f, -1.0f, 0.5f, 1.0f).ToHex(), "#FF0080FF");
    // ToHex writes alpha and upper-case digits, so only texts in that form come back unchanged.
    for (const char* text : {"#3366CC80", "#0A0B0C0D", "#FFFFFFFF"})
        EXPECT_EQ(Color::FromHex(text).ToHex(), text);
}

TEST(Color, ArithmeticAndLerp) {
    // Binary fractions keep every expected value exact.
    Color a(0.25f, 0.5f, 0.75f, 1.0f), b(0.5f, 0.0f, 1.0f, 0.0f);
    EXPECT_EQ(Color::Lerp(a, b, 0.5f), Color(0.375f, 0.25f, 0.875f, 0.5f));
    EXPECT_EQ(Color::Lerp(a, b, 5.0f), b);
    EXPECT_EQ(Color::Lerp(a, b, -5.0f), a);
    // Sums and differences are not clamped: blue is 0.75 + 1 = 1.75 here, and alpha falls to -1 in
    // the next check.
    EXPECT_EQ(a + b, Color(0.75f, 0.5f, 1.75f, 1.0f));
    EXPECT_EQ(b - a, Color(0.25f, -0.5f, 0.25f, -1.0f));
    // Gray has an alpha of 1, so this halves only the colour channels, while multiplying by 0.5f
    // halves alpha too.
    EXPECT_EQ(a * Color::gray(), Color(0.125f, 0.25f, 0.375f, 1.0f));
    EXPECT_EQ(2.0f * a, a * 2.0f);
    EXPECT_EQ(a * 0.5f, Color(0.125f, 0.25f, 0.375f, 0.5f));
    EXPECT_EQ(Color(1, 1, 1).a, 1.0f);
    EXPECT_NE(Color::white(), Color::black());
}

}  // namespace
}  // namespace engine
