/*
 * Checks the Base64 encoder and decoder in both directions, first against fixed pairs and then
 * against OpenSSL's encoder on pseudo-random bytes. Decode returns an optional, so a refused text
 * shows as nullopt.
 */
#include "lib/serialisation/base64.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <random>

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
    // The sv suffix keeps the length, so the text holding a NUL reaches Decode whole; as a plain C
    // string it would end at Zm9v, which is valid.
    for (std::string_view bad : {"Zm9v\vYmE="sv, "Zm9v\0YmE="sv, "Zm9v.YmE="sv})
        EXPECT_EQ(Base64::Decode(bad), std::nullopt) << bad;
}

TEST(Base64Test, RefusesWhatIsNotBase64) {
    for (const char* bad : {"Zm9", "Zm9vY", "Z===", "====", "Zg=a", "Z=g=", "Zm-v", "Zm_v"})
        EXPECT_EQ(Base64::Decode(bad), std::nullopt) << bad;
}

TEST(Base64Test, AgreesWithOpenSslForEveryLengthAndByte) {
    std::mt19937 random(7);
    for (std::size_t length = 0; length < 300; ++length) {
        std::string bytes(length, '\0');
        for (char& b : bytes) b = static_cast<char>(random() & 0xff);
        // Each started group of 3 bytes gives 4 characters, and EVP_EncodeBlock adds a closing
        // NUL: 4 bytes need (4 + 2) / 3 * 4 + 1 = 9. Its return value leaves the NUL out, so the
        // resize drops it.
        std::string expected((length + 2) / 3 * 4 + 1, '\0');
        expected.resize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(expected.data()),
                                        reinterpret_cast<const unsigned char*>(bytes.data()),
                                        static_cast<int>(length)));
        ASSERT_EQ(Base64::Encode(bytes), expected) << length;
        ASSERT_EQ(Base64::Decode(expected), bytes) << length;
    }
}

}  // namespace
}  // namespace Wyx::Json
