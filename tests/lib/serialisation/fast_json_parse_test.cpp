/*
 * Holds FastJsonParse to nlohmann's parser: it must refuse the same texts and give the same value
 * for the rest, down to the kind of number, the bits of a double and the order of keys.
 * ParsesAsNlohmannDoes runs both parsers on one text and passes the two values to SameValue. The
 * texts come from fixed tables, from the benchmark level and from RandomJsonText, whose output is
 * also damaged to reach the refusing paths. The random engines have fixed seeds, so a failing text
 * comes back on the next run of the same build.
 */
#include "lib/serialisation/fast_json_parse.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "bench/level_fixture.h"
#include "lib/serialisation/safe_json.h"

namespace Wyx::Json {
namespace {

using json = nlohmann::ordered_json;

// Turns nlohmann's exceptions into nullopt, so that its answer has the same shape as
// FastJsonParse's. The base class is caught because a number such as 1e400 throws out_of_range,
// not parse_error.
std::optional<json> ReferenceParse(const std::string& text) {
    try {
        return json::parse(text.begin(), text.end());
    } catch (const json::exception&) {
        return std::nullopt;
    }
}

// A double's bits (memcpy: the web build's library has no std::bit_cast).
std::uint64_t Bits(double d) {
    std::uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    return bits;
}

// Equal as values and in every detail `==` overlooks: the kind of number, the bits of a double
// (so -0.0 differs from 0.0) and the order of keys.
::testing::AssertionResult SameValue(const json& fast, const json& reference) {
    // Types are compared first because == works across kinds of number: a signed 0 read from -0
    // would pass as equal to the unsigned 0 read from 0.
    if (fast.type() != reference.type())
        return ::testing::AssertionFailure() << fast.type_name() << " " << fast.dump() << " for "
                                             << reference.type_name() << " " << reference.dump();
    switch (reference.type()) {
        case json::value_t::number_float: {
            // Printed in hexadecimal, since two doubles that differ only in their last bit would
            // look the same in the stream's default six digits.
            if (Bits(fast.get<double>()) != Bits(reference.get<double>()))
                return ::testing::AssertionFailure()
                       << std::hexfloat << fast.get<double>() << " for " << reference.get<double>();
            return ::testing::AssertionSuccess();
        }
        case json::value_t::array:
        case json::value_t::object: {
            // The sizes must match before the loop, which moves f along with r but tests only r
            // against its end; a shorter fast value would be read past its end.
            if (fast.size() != reference.size())
                return ::testing::AssertionFailure()
                       << fast.size() << " elements for " << reference.size();
            auto f = fast.begin();
            for (auto r = reference.begin(); r != reference.end(); ++r, ++f) {
                // key() throws on an array iterator, so is_object has to be tested first. The
                // types already match, so one test covers both values.
                if (reference.is_object() && f.key() != r.key())
                    return ::testing::AssertionFailure()
                           << "key \"" << f.key() << "\" for \"" << r.key() << "\"";
                ::testing::AssertionResult inner = SameValue(*f, *r);
                if (!inner) return inner;
            }
            return ::testing::AssertionSuccess();
        }
        default:
            if (fast != reference)
                return ::testing::AssertionFailure() << fast.dump() << " for " << reference.dump();
            return ::testing::AssertionSuccess();
    }
}

// Both parsers read `text` the same way: both refuse it, or both give the same value.
::testing::AssertionResult ParsesAsNlohmannDoes(const std::string& text) {
    const std::optional<json> fast = FastJsonParse(text);
    const std::optional<json> reference = ReferenceParse(text);
    if (fast.has_value() != reference.has_value())
        return ::testing::AssertionFailure()
               << (reference ? "refused" : "accepted") << " a text nlohmann "
               << (reference ? "reads" : "refuses");
    // Presence matched above, so an empty reference means that both parsers refused, which counts
    // as agreement. From here on both optionals hold a value.
    if (!reference) return ::testing::AssertionSuccess();
    ::testing::AssertionResult same = SameValue(*fast, *reference);
    // Compared only when SameValue found no difference, so that its more precise message is not
    // replaced by this one.
    if (same && fast->dump() != reference->dump())
        return ::testing::AssertionFailure() << "dumps differ: " << fast->dump();
    return same;
}

TEST(FastJsonParseTest, ReadsTrickyTextsAsNlohmannDoes) {
    // Some doubles here sit on a rounding edge. The long text starting 1.000000000000000111 is
    // exactly halfway between 1 and the next double, and the tie goes to the even one, 1.0. The
    // texts 2.4703282292062328e-324 and 2.4703282292062327e-324 lie just above and just below half
    // the smallest double, so the first rounds up to that double and the second down to 0.
    const std::string texts[] = {
        // Top-level values of every kind, surrounded by the four whitespace characters.
        "null",
        "true",
        "false",
        "0",
        "\"\"",
        "[]",
        "{}",
        " \t\r\n[ ]\n",
        "\t{ }\r\n",
        "  7  ",
        "\xEF\xBB\xBF[1]",  // a UTF-8 byte order mark is skipped
        // Integers: unsigned when not negative, signed when negative, double beyond 64 bits.
        "-0",
        "1",
        "-1",
        "9223372036854775807",
        "9223372036854775808",
        "-9223372036854775808",
        "-9223372036854775809",
        "18446744073709551615",
        "18446744073709551616",
        "184467440737095516150",
        "-18446744073709551616",
        // Doubles, rounded as strtod rounds, -0.0 kept.
        "0.1",
        "-0.0",
        "0e0",
        "-0E-0",
        "1e308",
        "1.7976931348623157e308",
        "1e-320",
        "4.9e-324",
        "2.4703282292062328e-324",
        "2.4703282292062327e-324",
        "1e-400",
        "-1e-400",
        "1E+2",
        "123456789012345678901234567890",
        "0.30000000000000004",
        "3.141592653589793238462643",
        "1.00000000000000011102230246251565404236316680908203125",
        "[1.5,-2.25e-3,6.02214076e23]",
        // Strings: escapes, surrogate pairs, non-ASCII text, a NUL by escape.
        R"("\" \\ \/ \b \f \n \r \t")",
        R"("\u0041\u00e9\u20AC\uFFFF")",
        R"("\ud83d\ude00")",
        R"("\uD834\uDD1E tail")",
        R"("\u0000")",
        "\"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\"",
        "\"\xEF\xBF\xBF \xF4\x8F\xBF\xBF \xED\x9F\xBF \xEE\x80\x80\"",
        "\"\x7F\"",
        R"("a long run without escapes, longer than one machine word of bytes")",
        R"("runs \"around\" escapes\\ at every \t offset\n1234567\n12345678\n123456789")",
        // Objects keep key order; a repeated key keeps its first place and the last value.
        R"({"b":1,"a":2,"c":[3,{"z":null,"y":true}]})",
        R"({"a":1,"b":2,"a":3})",
        R"({"a":{"x":1},"a":[2]})",
        R"({"":0,"\u0061":1,"a":2})",
        R"([{"k":[[],[[]],{}]},"s",-1,0.5,false,null])",
    };
    for (const std::string& text : texts) EXPECT_TRUE(ParsesAsNlohmannDoes(text)) << text;
}

TEST(FastJsonParseTest, RefusesWhatNlohmannRefuses) {
    const std::string texts[] = {
        // Nothing, or more than one value.
        "",
        " ",
        "\xEF\xBB\xBF",
        "\xEF\xBB",
        "1 2",
        "[] []",
        "{}x",
        "[1]]",
        "nul",
        "truex",
        "True",
        "NaN",
        "Infinity",
        "\xC2\xA0[]",
        "\f[]",
        "\v1",
        "[1\x00]",
        // Numbers outside the grammar, or too large for a double.
        "01",
        "-01",
        "+1",
        ".5",
        "1.",
        "-",
        "-.1",
        "1e",
        "1e+",
        "1.e5",
        "0x10",
        "1e400",
        "-1e400",
        "[1,]",
        "[,1]",
        "[1 2]",
        // Objects.
        "{",
        "{\"a\"}",
        "{\"a\":}",
        "{\"a\" 1}",
        "{a:1}",
        "{\"a\":1,}",
        "{,}",
        "{'a':1}",
        "{1:2}",
        "{\"a\":1 \"b\":2}",
        "[}",
        "{]",
        // Strings: unclosed, raw control characters, bad escapes, lone or misordered halves
        // of a surrogate pair.
        "\"abc",
        "\"a\tb\"",
        "\"a\nb\"",
        std::string("\"a\0b\"", 5),
        "\"\x1F\"",
        R"("\x")",
        R"("\u12")",
        R"("\u12G4")",
        R"("\U0041")",
        R"("\ud800")",
        R"("\ud800x")",
        R"("\ud800\u0041")",
        R"("\ud800\ud800")",
        R"("\udc00")",
        R"("\udc00\ud800")",
        R"("\)",
        // Malformed UTF-8: stray continuation bytes, truncated sequences, overlong forms,
        // UTF-16 surrogates in UTF-8, code points beyond U+10FFFF, bytes never used.
        "\"\x80\"",
        "\"\xBF\"",
        "\"\xC3\"",
        "\"\xE2\x82\"",
        "\"\xF0\x9F\x98\"",
        "\"\xC0\xAF\"",
        "\"\xC1\xBF\"",
        "\"\xE0\x9F\xBF\"",
        "\"\xF0\x8F\xBF\xBF\"",
        "\"\xED\xA0\x80\"",
        "\"\xED\xBF\xBF\"",
        "\"\xF4\x90\x80\x80\"",
        "\"\xF5\x80\x80\x80\"",
        "\"\xFF\"",
        "\"\xFE\"",
        "\"\xC3\x28\"",
        "\"\xE2\x28\xA1\"",
        "\xE2\x82\xAC",
    };
    for (const std::string& text : texts) {
        // The reference is checked too, so an entry that nlohmann accepts shows up as a mistake in
        // the table and not as a fault of the fast parser.
        EXPECT_FALSE(ReferenceParse(text)) << "nlohmann reads " << text;
        EXPECT_FALSE(FastJsonParse(text)) << text;
    }
}

TEST(FastJsonParseTest, IntegersKeepNlohmannsKindOfNumber) {
    struct Case {
        const char* text;
        json::value_t kind;
    };
    // The spelling decides the kind as well as the value: -0 is signed because of its minus sign,
    // and 1.0 and 1e2 are doubles because of the point and the exponent, although both are whole
    // numbers.
    const Case cases[] = {
        {"0", json::value_t::number_unsigned},
        {"42", json::value_t::number_unsigned},
        {"18446744073709551615", json::value_t::number_unsigned},
        {"-0", json::value_t::number_integer},
        {"-9223372036854775808", json::value_t::number_integer},
        {"18446744073709551616", json::value_t::number_float},
        {"-9223372036854775809", json::value_t::number_float},
        {"1.0", json::value_t::number_float},
        {"1e2", json::value_t::number_float},
    };
    for (const Case& c : cases) {
        const std::optional<json> value = FastJsonParse(c.text);
        ASSERT_TRUE(value) << c.text;
        EXPECT_EQ(value->type(), c.kind) << c.text;
        EXPECT_TRUE(ParsesAsNlohmannDoes(c.text)) << c.text;
    }
    // -0.0 == 0.0 holds, so only the sign bit can show that the minus was kept.
    EXPECT_TRUE(std::signbit(FastJsonParse("-0.0")->get<double>()));
}

TEST(FastJsonParseTest, RepeatedKeyKeepsItsFirstPlaceAndTheLastValue) {
    const std::optional<json> value = FastJsonParse(R"({"a":1,"b":2,"a":{"c":3}})");
    ASSERT_TRUE(value);
    EXPECT_EQ(value->dump(), R"({"a":{"c":3},"b":2})");
    // Enough keys that the repeat is found another way than by comparing every pair.
    std::string many = "{";
    for (int i = 0; i < 40; ++i)
        many += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    // Each of the forty members above ends in a comma, so the repeated k7 follows without another
    // separator and closes the object.
    many += "\"k7\":\"again\"}";
    EXPECT_EQ((*FastJsonParse(many))["k7"], "again");
    // This also checks that k7 stayed between k6 and k8, because SameValue compares the keys in
    // order.
    EXPECT_TRUE(ParsesAsNlohmannDoes(many));
}

// A parser that called itself once per level would be likely to run out of stack at 200000 levels.
// The result is walked with a loop for the same reason: SameValue recurses and cannot be used
// here.
TEST(FastJsonParseTest, DeepNestingDoesNotUseTheCallStack) {
    const int depth = 200000;
    const std::string arrays = std::string(depth, '[') + std::string(depth, ']');
    const std::optional<json> value = FastJsonParse(arrays);
    ASSERT_TRUE(value);
    const json* inner = &*value;
    // The outermost array is already in hand, so depth - 1 steps reach the innermost: for [[[]]]
    // with depth 3, two steps.
    for (int i = 1; i < depth; ++i) inner = &inner->front();
    EXPECT_TRUE(inner->is_array() && inner->empty());
    EXPECT_FALSE(FastJsonParse(std::string(depth, '{')));
}

TEST(FastJsonParseTest, NestingDeeperThanTheLimitIsRefused) {
    // Each text nests exactly three containers, arrays and objects counted alike, so a limit of 3
    // admits it and a limit of 2 does not.
    const std::string texts[] = {"[[[]]]", "[{\"a\":[1]}]", "{\"a\":{\"b\":{}}}", "[1,[2,[]],3]"};
    for (const std::string& text : texts) {
        EXPECT_TRUE(FastJsonParse(text, 3)) << text;
        EXPECT_FALSE(FastJsonParse(text, 2)) << text;
    }
    // Siblings do not add up: each inner container closes before the next one opens, so the depth
    // never passes 2.
    EXPECT_TRUE(FastJsonParse("[[],[],{}]", 2));
    // A number opens no container and passes even with a limit of 0, while an empty array already
    // needs 1.
    EXPECT_TRUE(FastJsonParse("7", 0));
    EXPECT_FALSE(FastJsonParse("[]", 0));
}

TEST(FastJsonParseTest, ReadsTheBenchmarkLevelAndItsNestedListsAsNlohmannDoes) {
    const std::string level = level_fixture::LevelText();
    ASSERT_TRUE(ParsesAsNlohmannDoes(level));
    // The containers keep their object lists as texts; those are parsed on load too.
    int nestedTexts = 0;
    // Throws, and so fails the test, if the level is not JSON at all; the comparison above would
    // let that pass, as both parsers would refuse it.
    const json parsed = json::parse(level);
    // A stack of pointers replaces recursion. They stay valid because parsed is const, and the
    // order of visits does not matter since the nodes are only checked and counted.
    std::vector<const json*> pending{&parsed};
    while (!pending.empty()) {
        const json* node = pending.back();
        pending.pop_back();
        // A leading bracket marks a string as a list kept as text. The test for empty must come
        // first, because front() may not be called on an empty view of nothing to read. Lists
        // inside such a text are not searched in turn.
        if (node->is_string() && !node->get_ref<const std::string&>().empty() &&
            node->get_ref<const std::string&>().front() == '[') {
            EXPECT_TRUE(ParsesAsNlohmannDoes(node->get<std::string>()));
            ++nestedTexts;
        }
        // nlohmann lets a number, string or boolean be iterated as a range of one, itself. Without
        // this test such a node would be pushed again for ever.
        if (node->is_structured())
            for (const json& child : *node) pending.push_back(&child);
    }
    // Without the count, a search that found no nested list would pass having compared nothing.
    EXPECT_EQ(nestedTexts, 1 + level_fixture::kBlocks);
}

// Random JSON texts: nested objects and arrays of strings with escapes and non-ASCII text,
// numbers of every shape, literals, and whitespace between tokens.
class RandomJsonText {
  public:
    explicit RandomJsonText(std::uint32_t seed) : random_(seed) {}

    // Value writes whitespace only in front of itself and inside containers, so what may follow
    // the last token is added here.
    std::string Next() {
        std::string text;
        Value(text, 0);
        Space(text);
        return text;
    }

  private:
    // Gives 0 to n - 1. n must be at least 1, since the distribution may not be given an upper
    // bound below its lower one.
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    void Space(std::string& text) {
        // Three of the seven entries are empty, so tokens often stand side by side.
        static const char* spaces[] = {"", "", "", " ", "\n", "\t", "\r\n  "};
        text += spaces[Below(7)];
    }

    void String(std::string& text) {
        // Each piece is complete in itself, be it an escape, a surrogate pair or a UTF-8
        // character, so they can be joined in any order and still form a valid string.
        static const char* pieces[] = {
            "a",
            "Block",
            "x y",
            "\\\"",
            "\\\\",
            "\\/",
            "\\b",
            "\\f",
            "\\n",
            "\\r",
            "\\t",
            "\\u0041",
            "\\u00e9",
            "\\u20ac",
            "\\uD83D\\uDE00",
            "\\u0000",
            "\xC3\xA9",
            "\xE2\x82\xAC",
            "\xF0\x9F\x8E\xB2",
            "\xED\x9F\xBF",
            "0123456789abcdef",
            "[{]}:,",
        };
        text += '"';
        for (int n = Below(8); n > 0; --n) text += pieces[Below(std::size(pieces))];
        text += '"';
    }

    void Number(std::string& text) {
        if (Below(2)) text += '-';
        // Three times in four this gives 1 to 6 digits, otherwise 1 to 25, which can pass the 20
        // digits of the largest unsigned 64-bit integer and so force a double.
        const int digits = 1 + Below(Below(4) ? 6 : 25);
        // JSON allows a leading zero only as the whole integer part. The first digit is therefore
        // 1 to 9, and when it is turned into 0 no further digits follow.
        text += static_cast<char>('1' + Below(9));
        if (Below(5) == 0)
            text.back() = '0';
        else
            for (int i = 1; i < digits; ++i) text += static_cast<char>('0' + Below(10));
        if (Below(3) == 0) {
            text += '.';
            // Writes 1 to 18 digits, as the grammar wants at least one after the point.
            for (int i = 1 + Below(18); i > 0; --i) text += static_cast<char>('0' + Below(10));
        }
        if (Below(4) == 0) {
            text += "eE"[Below(2)];
            // Small powers, and large ones that stay below the double limit (up to 25
            // digits times 1e280) or go below the smallest double (down to 1e-400).
            const int sign = Below(3);
            // A sign of 0 writes nothing, 1 writes a plus and 2 a minus. One time in three the
            // exponent is drawn from the wide range, up to 399 after a minus and up to 279
            // otherwise.
            if (sign) text += "+-"[sign - 1];
            text += std::to_string(Below(3) ? Below(30) : sign == 2 ? Below(400) : Below(280));
        }
    }

    // Calls itself for elements and member values. Kinds 5 to 7 are the containers, so drawing
    // from only 5 kinds at depth 6 ends the recursion: at most six containers nest.
    void Value(std::string& text, int depth) {
        Space(text);
        const int kind = Below(depth < 6 ? 8 : 5);
        switch (kind) {
            case 0:
                text += Below(3) == 0 ? "null" : Below(2) ? "true" : "false";
                return;
            case 1:
            case 2:
                String(text);
                return;
            case 3:
            case 4:
                Number(text);
                return;
            case 5:
            case 6: {
                text += '[';
                for (int n = Below(6), i = 0; i < n; ++i) {
                    // The comma goes in front of each element but the first, so none trails the
                    // last, which JSON would refuse.
                    if (i) text += ',';
                    Value(text, depth + 1);
                }
                Space(text);
                text += ']';
                return;
            }
            default: {
                text += '{';
                for (int n = Below(6), i = 0; i < n; ++i) {
                    if (i) text += ',';
                    Space(text);
                    // Few distinct keys, so some objects repeat one.
                    if (Below(3))
                        String(text);
                    else
                        text += "\"k" + std::to_string(Below(4)) + "\"";
                    Space(text);
                    text += ':';
                    Value(text, depth + 1);
                }
                Space(text);
                text += '}';
                return;
            }
        }
    }

    // The state carries over between calls of Next, so to get one text again the texts before it
    // must be drawn too.
    std::mt19937 random_;
};

TEST(FastJsonParseTest, RandomTextsReadAsNlohmannReadsThem) {
    RandomJsonText texts(20240611);
    for (int i = 0; i < 3000; ++i) {
        const std::string text = texts.Next();
        // Needed because two refusals count as agreement: without it, a generator that wrote bad
        // JSON would pass unnoticed.
        ASSERT_TRUE(ReferenceParse(text)) << "the generator wrote bad JSON: " << text;
        ASSERT_TRUE(ParsesAsNlohmannDoes(text)) << text;
    }
}

TEST(FastJsonParseTest, DamagedRandomTextsAreRefusedOrReadAsNlohmannDoes) {
    RandomJsonText texts(777);
    // A separate engine for the damage keeps its draws from shifting the sequence of texts.
    std::mt19937 random(31337);
    static const char bytes[] = "[]{}\",:\\ .-+eE019u\x01\x7F\x80\xBF\xC3\xED\xF0\xFF";
    int refused = 0;
    for (int i = 0; i < 3000; ++i) {
        std::string text = texts.Next();
        // One byte replaced, dropped or added, or the text cut short.
        const std::size_t at = std::uniform_int_distribution<std::size_t>(0, text.size())(random);
        // sizeof counts the closing NUL, so the last index is sizeof bytes - 2 and the NUL is
        // never picked.
        const char byte =
            bytes[std::uniform_int_distribution<std::size_t>(0, sizeof bytes - 2)(random)];
        // at may equal text.size(). An insert then appends and a resize keeps the text whole, but
        // replacing and erasing need a byte at that place and leave the text as it is.
        switch (random() % 4) {
            case 0:
                if (at < text.size()) text[at] = byte;
                break;
            case 1:
                if (at < text.size()) text.erase(at, 1);
                break;
            case 2:
                text.insert(at, 1, byte);
                break;
            default:
                text.resize(at);
        }
        ASSERT_TRUE(ParsesAsNlohmannDoes(text)) << text;
        // The parsers agree by now, so the reference's answer stands for both. Damage can leave a
        // text valid, as when one digit replaces another.
        refused += !ReferenceParse(text);
    }
    EXPECT_GT(refused, 1000);  // the damage mostly breaks the text, as it should for a fair test
}

TEST(FastJsonParseTest, SafeJsonStillNamesWhereAndWhyATextIsBroken) {
    // The text breaks on its second line, where the bracket follows a comma. The line number is
    // checked, the column only for being named.
    const JsonParseResult result = SafeJson::Parse("[1,\n 2,]");
    EXPECT_FALSE(result.value);
    EXPECT_NE(result.error.find("line 2, column"), std::string::npos) << result.error;
    const JsonParseResult good = SafeJson::Parse(R"({"b":[1,-2,3.5],"a":"\u00e9"})");
    ASSERT_TRUE(good.value) << good.error;
    // The escape comes back as the letter itself, because dump() writes non-ASCII text as UTF-8 by
    // default.
    EXPECT_EQ(good.value->dump(), R"({"b":[1,-2,3.5],"a":"é"})");
}

}  // namespace
}  // namespace Wyx::Json
