/*
 * Holds CompactJsonText to the exact output of nlohmann's dump(), for chosen values, for
 * pseudo-random doubles and for strings that are not UTF-8, where both must throw type_error.
 */
#include "lib/serialisation/compact_json.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>

namespace Wyx::Json {
namespace {

using nlohmann::ordered_json;

TEST(CompactJsonTest, WritesWhatDumpWrites) {
    std::string everyByte;
    // Stops below 0x80 because a lone byte from there up is not valid UTF-8 and would make dump()
    // throw; NUL has its own string further down.
    for (int c = 1; c < 0x80; ++c) everyByte.push_back(static_cast<char>(c));
    const ordered_json values[] = {
        ordered_json::parse(
            R"({"nameId":"Board","Position":{"x":-5.5,"y":0.0,"z":1e-7},)"
            R"("sAllQuadInfo":"[[{\"Info0\":{\"nameId\":\"Cell\"}}]]","lGateOut":[]})"),
        ordered_json::parse(
            R"([null,true,false,0,-0.0,1.0,-1,18446744073709551615,)"
            R"(-9223372036854775808,3.4e38,1e300,5e-324,0.1,123456789012.5,{},[],""])"),
        everyByte,
        "Café ☕ 咖啡 \xF0\x9F\x98\x80 \x7F",
        std::string("nul\0inside", 10),
        ordered_json::object({{"\"quoted key\"\n", {1, 2}}}),
    };
    for (const ordered_json& value : values) EXPECT_EQ(CompactJsonText(value), value.dump());

    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> wide(-1e6, 1e6);
    for (int i = 0; i < 2000; ++i) {
        // The power runs from -20 to 19, so the size of d stays within about 1e25 and the cast to
        // float below cannot overflow.
        const double d = wide(random) * std::pow(10.0, static_cast<int>(random() % 40) - 20);
        const ordered_json number = d;
        ASSERT_EQ(CompactJsonText(number), number.dump()) << d;
        // A float widened to double often needs many digits to be written exactly: 0.1f becomes
        // 0.10000000149011612.
        const ordered_json f = static_cast<double>(static_cast<float>(d));
        ASSERT_EQ(CompactJsonText(f), f.dump()) << d;
    }
}

TEST(CompactJsonTest, TextThatIsNotUtf8ThrowsLikeDump) {
    for (const char* bad : {"\xff", "a\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x82"}) {
        const ordered_json value = ordered_json::array({std::string(bad)});
        EXPECT_THROW(value.dump(), ordered_json::type_error) << bad;
        EXPECT_THROW(CompactJsonText(value), ordered_json::type_error) << bad;
    }
}

}  // namespace
}  // namespace Wyx::Json
