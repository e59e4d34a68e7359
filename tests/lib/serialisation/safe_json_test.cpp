/*
 * Feeds SafeJson::Parse texts that are too deep, too long or malformed, beside texts that only
 * look too deep. The tests read the outcome from the returned JsonParseResult: value is set on
 * success, and on refusal it is empty while error says why. Nested builds its texts relative to
 * SafeJson::MaxDepth, so the depth tests follow the limit if it changes.
 */
#include "lib/serialisation/safe_json.h"

#include <gtest/gtest.h>

#include <string>

namespace Wyx::Json {
namespace {

// Even levels open an array and odd ones an object, and the closers run backwards to mirror them:
// depth 3 gives [{"k":[1]}]. Depth 0 returns inner alone.
std::string Nested(int depth, const std::string& inner = "1") {
    std::string text;
    for (int i = 0; i < depth; ++i) text += i % 2 ? "{\"k\":" : "[";
    text += inner;
    for (int i = depth - 1; i >= 0; --i) text += i % 2 ? "}" : "]";
    return text;
}

TEST(SafeJsonTest, NestingUpToTheLimitParsesAndDeeperIsRefused) {
    EXPECT_TRUE(SafeJson::Parse(Nested(SafeJson::MaxDepth)).value);
    const JsonParseResult deep = SafeJson::Parse(Nested(SafeJson::MaxDepth + 1));
    EXPECT_FALSE(deep.value);
    EXPECT_NE(deep.error.find("deeper"), std::string::npos);
    EXPECT_FALSE(SafeJson::Parse(std::string(100000, '[')).value);
}

TEST(SafeJsonTest, BracketsInsideStringsDoNotCountAsNesting) {
    const std::string brackets(200, '[');
    const std::string texts[] = {
        "[\"" + brackets + "\"]",
        R"(["a \" )" + brackets + "\"]",                 // an escaped quote does not end the string
        R"(["a \\"," )" + std::string(10, '[') + "\"]",  // an escaped backslash does
        R"(["a \\\" )" + brackets + "\"]",               // and a quote after both is escaped again
    };
    for (const std::string& text : texts) {
        const JsonParseResult result = SafeJson::Parse(text);
        ASSERT_TRUE(result.value) << text << ": " << result.error;
        EXPECT_TRUE(result.value->is_array());
    }
    // The real nesting beside such a string still counts.
    EXPECT_FALSE(SafeJson::Parse(Nested(SafeJson::MaxDepth + 1, "\"]]]]\"")).value);
}

TEST(SafeJsonTest, TextOverTheSizeLimitIsRefusedUnread) {
    // The two brackets and two quotes put the text four bytes over the limit.
    const std::string big = "[\"" + std::string(SafeJson::MaxTextBytes, 'x') + "\"]";
    const JsonParseResult result = SafeJson::Parse(big);
    EXPECT_FALSE(result.value);
    EXPECT_NE(result.error.find("limit"), std::string::npos);
}

TEST(SafeJsonTest, BrokenTextGivesTheReasonNotAnException) {
    // The byte 0xff is not valid UTF-8, and the last text closes three levels before it opens one.
    for (const char* text : {"", "[", "[1,]", "{\"a\"}", "[\"\xff\"]", "]]]["}) {
        const JsonParseResult result = SafeJson::Parse(text);
        EXPECT_FALSE(result.value) << text;
        EXPECT_FALSE(result.error.empty()) << text;
    }
}

}  // namespace
}  // namespace Wyx::Json
