/*
 * Checks a cipher that turns text into Base64 and back: round trips, input that must be refused,
 * the AES key lengths, and a key and IV taken from the settings. A failed decryption gives nullopt
 * and one logged error, while encrypting without a valid key throws. The key and IV are static
 * state that applies to the calls after it is set, so SetUp and TearDown both return to the
 * default cipher.
 */
#include "lib/serialisation/aes_utility.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "lib/serialisation/scratch_resources.h"

namespace Wyx::Json {
namespace {

using engine::LogCapture;
using engine::LogLevel;

class AESUtilityTest : public ::testing::Test {
protected:
    void SetUp() override { ScratchResources::UseDefaultCipher(); }
    void TearDown() override { ScratchResources::UseDefaultCipher(); }
};

TEST_F(AESUtilityTest, EmptyArrayIsOneCipherBlock) {
    const std::string cipher = AESUtility::Encrypt("[]");
    // Two bytes are padded to one block of 16. Base64 turns each 3 bytes, or part of them, into 4
    // characters, so 16 bytes take 6 groups, or 24 characters.
    EXPECT_EQ(cipher.size(), 24u);
    EXPECT_EQ(cipher.find_first_of("\r\n"), std::string::npos);
    EXPECT_EQ(AESUtility::Decrypt(cipher), "[]");
}

TEST_F(AESUtilityTest, RoundTripKeepsEveryByte) {
    // Covers empty text, characters of several bytes, a text that fills a block exactly, a long
    // one, and one with a zero byte inside. That last one needs its length, 10, because a plain
    // literal would end at the zero.
    const std::string texts[] = {"", "Café ☕ 咖啡", std::string(16, 'a'), std::string(1000, 'z'),
                                 std::string("nul\0inside", 10)};
    for (const std::string& text : texts) {
        const std::string cipher = AESUtility::Encrypt(text);
        EXPECT_EQ(cipher.size() % 4, 0u);
        EXPECT_EQ(AESUtility::Decrypt(cipher), text) << text;
    }
}

TEST_F(AESUtilityTest, ByteOrderMarkIsSkippedOnlyAtTheStart) {
    // The three bytes of the UTF-8 mark are dropped in front of the text but kept as content
    // inside it.
    EXPECT_EQ(AESUtility::Decrypt(AESUtility::Encrypt("\xEF\xBB\xBF[1]")), "[1]");
    EXPECT_EQ(AESUtility::Decrypt(AESUtility::Encrypt("[\xEF\xBB\xBF]")), "[\xEF\xBB\xBF]");
}

TEST_F(AESUtilityTest, BlanksAndLineBreaksInTheBase64AreIgnored) {
    const std::string cipher = AESUtility::Encrypt("[1, 2, 3]");
    std::string spread;
    for (std::size_t i = 0; i < cipher.size(); ++i) {
        spread += cipher[i];
        // The cipher has 24 characters, so blanks follow those at i = 4, 9, 14 and 19, a tab for
        // even i and a space for odd. They also fall inside Base64's groups of four.
        if (i % 5 == 4) spread += (i % 2 ? " " : "\t");
    }
    for (const std::string& text : {cipher + "\n", cipher + "\r\n", "\n" + cipher, spread})
        EXPECT_EQ(AESUtility::Decrypt(text), "[1, 2, 3]");
}

TEST_F(AESUtilityTest, TextThatIsNotBase64GivesNoneAndOneLine) {
    // One block of 16 bytes is five groups of three and one byte over, so this text is 22 symbols
    // and "==". The cuts below follow from that: 20 characters are whole groups but decode to just
    // 15 bytes.
    const std::string good = AESUtility::Encrypt("[]");
    const std::string bad[] = {
        "",                                     // no cipher block at all
        good.substr(0, 23),                     // cut short
        good.substr(0, 20),                     // whole groups, but not a whole block
        "*" + good.substr(1),                   // outside the alphabet
        good.substr(0, 22) + "=A",              // padding before the end
        good.substr(0, 21) + "===",             // too much padding
        good.substr(0, 12) + "-" + good.substr(13),  // URL-safe alphabet is not accepted
    };
    for (const std::string& text : bad) {
        // A fresh capture for each text, so the counts start from zero.
        LogCapture log;
        EXPECT_EQ(AESUtility::Decrypt(text), std::nullopt) << text;
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << text;
        EXPECT_EQ(log.entries().size(), 1u) << text;
    }
}

TEST_F(AESUtilityTest, WrongKeyOrIVGivesNoneAndOneLine) {
    // Encrypted with the default cipher, before the loop sets other keys.
    const std::string cipher = AESUtility::Encrypt("[[{\"Info0\":{\"nameId\":\"PartSelect\"}}]]");
    const std::pair<std::string, std::string> others[] = {
        {"73915046288264173950628471930563", std::string(AESUtility::DefaultIV)},
        {"0123456789abcdef", std::string(AESUtility::DefaultIV)},
    };
    for (const auto& [key, iv] : others) {
        ASSERT_TRUE(AESUtility::SetKeyIV(key, iv));
        LogCapture log;
        EXPECT_EQ(AESUtility::Decrypt(cipher), std::nullopt) << key;
        // A wrong key is noticed by the padding of the decrypted text. Another key could leave
        // valid padding by chance, so a change to the text or the keys here can change the
        // outcome.
        EXPECT_EQ(log.Count(LogLevel::Error, "padding"), 1);
        EXPECT_EQ(log.entries().size(), 1u);
    }
}

TEST_F(AESUtilityTest, EveryAESKeySizeWorksAndGivesItsOwnText) {
    std::string previous;
    // Keys of 16, 24 and 32 bytes that begin with the same 16 characters. A cipher that used just
    // that first part would give equal texts and fail the comparison with the previous one.
    for (std::string key : {"0123456789abcdef", "0123456789abcdef01234567",
                            "0123456789abcdef0123456789abcdef"}) {
        ASSERT_TRUE(AESUtility::SetKeyIV(key, "fedcba9876543210"));
        const std::string cipher = AESUtility::Encrypt("[\"x\"]");
        EXPECT_NE(cipher, previous);
        EXPECT_EQ(AESUtility::Decrypt(cipher), "[\"x\"]");
        previous = cipher;
    }
}

TEST_F(AESUtilityTest, InvalidKeyOrIVLeavesNoCipherAndNeverLogsThem) {
    // A good cipher text, made while the default key is still set, so that its failure below comes
    // from the missing cipher and not from the input.
    const std::string cipher = AESUtility::Encrypt("[]");
    // Keys of 15, 33 and 0 bytes with an IV of 16, then a 32-byte key with IVs of 15 and 17. The
    // refused parts, except the empty key, contain SECRET, so that the log can be searched for
    // them.
    const std::pair<std::string, std::string> invalid[] = {
        {"SECRETKEY-short", "5820374619283746"},
        {"SECRETKEY-that-is-33-bytes-long!!", "5820374619283746"},
        {"", "5820374619283746"},
        {"73915046288264173950628471930562", "SECRET-IV-15byt"},
        {"73915046288264173950628471930562", "SECRET-IV-17bytes"},
    };
    for (const auto& [key, iv] : invalid) {
        LogCapture log;
        EXPECT_FALSE(AESUtility::SetKeyIV(key, iv)) << key << " / " << iv;
        // A refused pair does not leave the earlier one working: decryption gives nothing and
        // encryption throws.
        EXPECT_EQ(AESUtility::Decrypt(cipher), std::nullopt);
        EXPECT_THROW(AESUtility::Encrypt("[]"), std::runtime_error);
        EXPECT_EQ(log.Count(LogLevel::Error), 2);  // the refusal, then the failed decryption
        for (const auto& entry : log.entries()) {
            EXPECT_EQ(entry.message.find("SECRET"), std::string::npos) << entry.message;
            // The accepted half of a refused pair must stay out of the log too, so the start of
            // the 32-byte key is searched for as well.
            EXPECT_EQ(entry.message.find("7391504628"), std::string::npos) << entry.message;
        }
    }
}

TEST_F(AESUtilityTest, KeyAndIVComeFromTheSettings) {
    const std::string withDefaults = AESUtility::Encrypt("[]");
    ScratchResources resources;
    resources.Write("settings.json",
                    R"({"cipher": {"key": "0123456789abcdef", "iv": "fedcba9876543210"}})");
    // The file is read at Reload and the cipher changes at UseSettings, so both calls are needed,
    // in this order.
    engine::Settings::Reload();
    ASSERT_TRUE(AESUtility::UseSettings());
    const std::string withSettings = AESUtility::Encrypt("[]");
    EXPECT_NE(withSettings, withDefaults);
    // Setting the same pair directly decrypts the text, which shows that the settings supplied
    // exactly this key and IV.
    ASSERT_TRUE(AESUtility::SetKeyIV("0123456789abcdef", "fedcba9876543210"));
    EXPECT_EQ(AESUtility::Decrypt(withSettings), "[]");

    resources.Write("settings.json", "{}");
    engine::Settings::Reload();
    ASSERT_TRUE(AESUtility::UseSettings());
    // Settings without a cipher entry bring the defaults back. The texts can be compared because
    // the same key and IV give the same output each time.
    EXPECT_EQ(AESUtility::Encrypt("[]"), withDefaults);

    // Nine bytes, not an AES key length, so UseSettings reports failure and the log names the
    // lengths allowed.
    resources.Write("settings.json", R"({"cipher": {"key": "too short"}})");
    engine::Settings::Reload();
    LogCapture log;
    EXPECT_FALSE(AESUtility::UseSettings());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "16, 24 or 32 bytes"));
}

}  // namespace
}  // namespace Wyx::Json
