/*
 * Writes floats to text and reads texts back with two sets of functions, the build's own and the
 * portable ones, and holds them to fixed tables of texts, values, error codes and lengths. Text
 * and ReadWith take the function as a pointer, so that the same checks serve both sets. The last
 * test goes beyond the tables with random and boundary values, and reads each float's text back to
 * see that it gives the same float.
 */
#include "engine/core/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

// Both builds must write and read numbers alike: the tables hold the standard library's
// answers, and both the build's own functions and the portable ones (the web build's) must give
// them. The desktop also compares the portable ones with its standard library on many values.
namespace engine {
namespace {

using FloatToCharsFn = std::to_chars_result (*)(char*, char*, float);

std::string Text(FloatToCharsFn write, float value) {
    char buf[64];
    const std::to_chars_result r = write(buf, buf + sizeof buf, value);
    EXPECT_EQ(r.ec, std::errc());
    // to_chars writes no terminating zero, so the string must end at r.ptr. The longest texts in
    // the table have 13 characters, far below the buffer's 64.
    return std::string(buf, r.ptr);
}

float FloatOfBits(std::uint32_t bits) {
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

struct FloatText {
    float value;
    const char* text;
};

// Shortest digits, and the fixed form unless the scientific one is shorter.
constexpr FloatText kFloatTexts[] = {
    {0.1f, "0.1"},
    {1.0f, "1"},
    {1e20f, "1e+20"},
    {0.0001f, "1e-04"},
    {0.001f, "0.001"},
    {2.5e-5f, "2.5e-05"},
    {123456.0f, "123456"},
    {1e7f, "1e+07"},
    {1234567.0f, "1234567"},
    {16777216.0f, "16777216"},
    {0.3f, "0.3"},
    {-1.5f, "-1.5"},
    {-0.0f, "-0"},
    {0.0f, "0"},
    {FLT_MAX, "3.4028235e+38"},
    {FLT_MIN, "1.1754944e-38"},
    {0x1p-149f, "1e-45"},
    {std::numeric_limits<float>::infinity(), "inf"},
    {-std::numeric_limits<float>::infinity(), "-inf"},
};

TEST(NumberTextTest, FloatsAreWrittenInTheirShortestForm) {
    for (const FloatText& c : kFloatTexts) {
        EXPECT_EQ(Text(FloatToChars, c.value), c.text);
        EXPECT_EQ(Text(portable::FloatToChars, c.value), c.text);
    }
    EXPECT_EQ(Text(portable::FloatToChars, std::numeric_limits<float>::quiet_NaN()), "nan");
}

TEST(NumberTextTest, AShortBufferIsReportedAndNothingIsWritten) {
    char buf[4] = {'x', 'x', 'x', 'x'};
    // The text 3.4028235e+38 needs 13 characters and the buffer has 4. All four must still be x
    // afterwards, so no part of the number may be left behind.
    const std::to_chars_result r = portable::FloatToChars(buf, buf + 4, 3.4028235e38f);
    EXPECT_EQ(r.ec, std::errc::value_too_large);
    EXPECT_EQ(std::string(buf, 4), "xxxx");
}

struct Reading {
    const char* text;
    std::errc floatError;
    // Shows where reading stopped: 1e gives 1 because an exponent without digits doesn't belong to
    // the number, and 0x10 gives 1 because only the 0 is read. It isn't compared for invalid
    // texts.
    int floatLength;   // characters read
    float floatValue;  // the value, or the target left as it was (7)
    // Kept apart from the float's error because the ranges differ: 1e39 is too large for a float
    // but an ordinary double, while 1e400 is too large for both.
    std::errc doubleError;
    double doubleValue;
};

// No row that reads successfully expects this value, so a target that was written can be told from
// one that was left alone.
constexpr float kUntouched = 7;
constexpr std::errc kOk{};
constexpr std::errc kRange = std::errc::result_out_of_range;
constexpr std::errc kInvalid = std::errc::invalid_argument;
constexpr double kInf = std::numeric_limits<double>::infinity();

// Out of range: the target is left alone, whatever the kind of excess (too large or too small).
const Reading kReadings[] = {
    {"1.5", kOk, 3, 1.5f, kOk, 1.5},
    {"00012.5e-1", kOk, 10, 1.25f, kOk, 1.25},
    {"-0", kOk, 2, -0.0f, kOk, -0.0},
    {".5", kOk, 2, 0.5f, kOk, 0.5},
    {"5.", kOk, 2, 5.0f, kOk, 5.0},
    {"1e", kOk, 1, 1.0f, kOk, 1.0},
    {"0x10", kOk, 1, 0.0f, kOk, 0.0},
    {"1.5abc", kOk, 3, 1.5f, kOk, 1.5},
    {"inf", kOk, 3, INFINITY, kOk, kInf},
    {"-Infinity", kOk, 9, -INFINITY, kOk, -kInf},
    {"3.4028235e38", kOk, 12, FLT_MAX, kOk, 3.4028235e38},
    {"1e-45", kOk, 5, 0x1p-149f, kOk, 1e-45},
    {"1e39", kRange, 4, kUntouched, kOk, 1e39},
    {"-1e39", kRange, 5, kUntouched, kOk, -1e39},
    {"3.4028236e38", kRange, 12, kUntouched, kOk, 3.4028236e38},
    {"1e-50", kRange, 5, kUntouched, kOk, 1e-50},
    {"1e400", kRange, 5, kUntouched, kRange, kUntouched},
    {"1e-400", kRange, 6, kUntouched, kRange, kUntouched},
    {"", kInvalid, 0, kUntouched, kInvalid, kUntouched},
    {"-", kInvalid, 0, kUntouched, kInvalid, kUntouched},
    {"+1", kInvalid, 0, kUntouched, kInvalid, kUntouched},
};

template <class T>
std::from_chars_result ReadWith(std::from_chars_result (*read)(const char*, const char*, T&),
                                const char* text, T& value) {
    return read(text, text + std::strlen(text), value);
}

TEST(NumberTextTest, NumbersAreReadAsTheStandardLibraryReadsThem) {
    using FloatRead = std::from_chars_result (*)(const char*, const char*, float&);
    using DoubleRead = std::from_chars_result (*)(const char*, const char*, double&);
    for (const Reading& c : kReadings) {
        SCOPED_TRACE(c.text);
        for (FloatRead read : {FloatRead(NumberFromChars), FloatRead(portable::NumberFromChars)}) {
            float f = kUntouched;
            const std::from_chars_result r = ReadWith(read, c.text, f);
            EXPECT_EQ(r.ec, c.floatError);
            if (c.floatError != kInvalid) {
                EXPECT_EQ(r.ptr - c.text, c.floatLength);
            }
            // The comparison with == takes -0 and 0 as equal, so the sign is checked by itself;
            // without this the -0 row would pass with its sign lost.
            EXPECT_EQ(std::signbit(f), std::signbit(c.floatValue));
            EXPECT_EQ(f, c.floatValue);
        }
        for (DoubleRead read :
             {DoubleRead(NumberFromChars), DoubleRead(portable::NumberFromChars)}) {
            double d = kUntouched;
            EXPECT_EQ(ReadWith(read, c.text, d).ec, c.doubleError);
            EXPECT_EQ(d, c.doubleValue);
        }
    }
    float nan = 0;
    EXPECT_EQ(ReadWith<float>(portable::NumberFromChars, "nan", nan).ec, kOk);
    EXPECT_TRUE(std::isnan(nan));
}

#ifndef __EMSCRIPTEN__
// Random float bit patterns over every exponent, random doubles, and the floats next to powers
// of two, where the range of texts that read back is lopsided.
TEST(NumberTextTest, PortableFloatTextsMatchTheStandardLibrary) {
    std::mt19937 random(12345);
    // An ASSERT inside a lambda returns from the lambda alone, so a mismatch is recorded and the
    // loops that call check go on. NaN and infinity, which random bits can produce, are skipped; a
    // NaN would fail the == even if read back properly.
    auto check = [](float f) {
        if (!std::isfinite(f)) return;
        const std::string text = Text(portable::FloatToChars, f);
        ASSERT_EQ(text, Text(FloatToChars, f)) << std::hexfloat << f;
        float back = 0;
        portable::NumberFromChars(text.data(), text.data() + text.size(), back);
        ASSERT_EQ(back, f) << text;
    };
    for (int i = 0; i < 100000; ++i) check(FloatOfBits(static_cast<std::uint32_t>(random())));
    for (int i = 0; i < 20000; ++i) {
        // A factor from 1 to 2 with an exponent from -1000 to 999 keeps the result finite and
        // above the subnormal doubles.
        const double d = std::ldexp(std::uniform_real_distribution<double>(1, 2)(random),
                                    static_cast<int>(random() % 2000) - 1000);
        char a[64], b[64];
        const std::to_chars_result mine = portable::FloatToChars(a, a + sizeof a, d);
        const std::to_chars_result standard = std::to_chars(b, b + sizeof b, d);
        ASSERT_EQ(std::string(a, mine.ptr), std::string(b, standard.ptr)) << std::hexfloat << d;
    }
    // The exponents run from -149, the smallest subnormal float, to 127, the largest power of two
    // a float holds. For each, f takes the power and the two floats above it, and the neighbour of
    // each towards zero is checked too; at -149 the first such neighbour is 0. k is a float only
    // because it shares f's declaration.
    for (int e = -149; e <= 127; ++e)
        for (float f = std::ldexp(1.0f, e), k = 0; k < 3; ++k) {
            check(f);
            check(std::nextafter(f, 0.0f));
            f = std::nextafter(f, INFINITY);
        }
}
#endif

}  // namespace
}  // namespace engine
