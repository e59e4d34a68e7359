/*
 * Checks the conversions between vectors and their text form in both directions. Writing must lose
 * no precision, since the written text is read back and compared with its source. Reading is
 * lenient about parentheses and blanks but strict about the count and form of the numbers. Its
 * failure value is the zero vector, which a caller cannot tell from a text that really holds
 * zeros.
 */
#include "lib/serialisation/wyx_mathf.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Vector2;
using engine::Vector3;

TEST(WyxMathfTest, VectorTextsReadBackAsTheSameVector) {
    // 0.1 has no exact binary form, 1e-7 is tiny and -3.4e38 lies close to the float limit, so
    // writing a fixed number of decimals would fail here.
    const Vector3 vectors[] = {{0.0f, 0.0f, 0.0f}, {1.5f, -2.0f, 3.25f}, {0.1f, 1e-7f, -3.4e38f}};
    for (const Vector3& v : vectors) {
        const std::string text = WyxMathf::Vector3ToString(v);
        EXPECT_EQ(WyxMathf::StringToVector3(text), v) << text;
        EXPECT_EQ(WyxMathf::StringToVector2(WyxMathf::Vector2ToString(v.xy())), v.xy()) << text;
    }
    EXPECT_EQ(WyxMathf::Vector3ToString({1.5f, -2.0f, 0.1f}), "(1.5, -2, 0.1)");
    EXPECT_EQ(WyxMathf::Vector2ToString({3.0f, 0.5f}), "(3, 0.5)");
}

TEST(WyxMathfTest, ReadsThreeNumbersWithOrWithoutParenthesesAndBlanks) {
    const char* texts[] = {"(1, 2, 3)", "1,2,3", " ( 1 ,2,  3 ) ", "((1, 2, 3))", "(1, 2, 3"};
    for (const char* text : texts)
        EXPECT_EQ(WyxMathf::StringToVector3(text), Vector3(1, 2, 3)) << text;
    EXPECT_EQ(WyxMathf::StringToVector2("(4, -5)"), Vector2(4, -5));
}

TEST(WyxMathfTest, AnythingButExactlyTheRightNumberOfNumbersGivesZero) {
    // 3e99 is well formed but beyond the range of a float, so it is refused like a text that is no
    // number.
    const char* texts[] = {"(1, 2)", "(1, 2, 3, 4)", "(1, x, 3)",   "(1, , 3)",     "",
                           "()",     "(1, 2, 3,)",   "(1 2, 3, 4)", "(1, 2, 3e99)", "(1, 2, 3)x"};
    for (const char* text : texts) EXPECT_EQ(WyxMathf::StringToVector3(text), Vector3()) << text;
    for (const char* text : {"(1)", "(1, 2, 3)", "(a, 2)"})
        EXPECT_EQ(WyxMathf::StringToVector2(text), Vector2()) << text;
}

}  // namespace
