#include "lib/serialisation/base64.h"

#include <gtest/gtest.h>

namespace Wyx::Json {
namespace {

TEST(Base64Test, EncodesTheStandardAlphabetWithPadding) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},           {"f", "Zg=="},          {"fo", "Zm8="},
        {"foo", "Zm9v"},    {"foob", "Zm9vYg=="},   {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"}, {"\xfb\xff\xfe", "+//+"},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes) << text;
    }
}

TEST(Base64Test, DecodingIgnoresBlanksTabsAndLineBreaksOnly) {
    EXPECT_EQ(Base64::Decode(" Zm9v\tYmE=\r\n"), "fooba");
    EXPECT_EQ(Base64::Decode("Zm\n9v\nYg\n==\n"), "foob");
    using namespace std::string_view_literals;
    for (std::string_view bad : {"Zm9v\vYmE="sv, "Zm9v\0YmE="sv, "Zm9v.YmE="sv})
        EXPECT_EQ(Base64::Decode(bad), std::nullopt) << bad;
}

TEST(Base64Test, RefusesWhatIsNotBase64) {
    for (const char* bad : {"Zm9", "Zm9vY", "Z===", "====", "Zg=a", "Z=g=", "Zm-v", "Zm_v"})
        EXPECT_EQ(Base64::Decode(bad), std::nullopt) << bad;
}

}  // namespace
}  // namespace Wyx::Json
