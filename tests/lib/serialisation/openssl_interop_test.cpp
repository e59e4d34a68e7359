/*
 * Checks AESUtility against the openssl command in both directions: openssl encrypts a text that
 * Decrypt must read, and decrypts one that Encrypt wrote. SetUp skips the tests where openssl
 * cannot be run, and otherwise selects the default cipher, whose key and IV are also handed to the
 * command. The input reaches openssl through a scratch file.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/scratch_folder.h"
#include "lib/serialisation/aes_utility.h"
#include "lib/serialisation/scratch_resources.h"

// Level files must be readable and writable by any AES-CBC/PKCS#7 tool, not just by us: these
// tests cross-check against the openssl command line.
namespace Wyx::Json {
namespace {

std::string Hex(std::string_view bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    // The bytes are taken as unsigned, since a negative char would give a negative index into
    // `digits`. The high half comes first: 0x0a becomes "0a".
    for (unsigned char c : bytes) {
        hex += digits[c >> 4];
        hex += digits[c & 15];
    }
    return hex;
}

// The standard output of `command`, or none when it fails.
std::optional<std::string> RunCommand(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return std::nullopt;
    std::string out;
    char buf[4096];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
    // pclose waits for the command and returns its status, so output that came before a failure is
    // dropped.
    return pclose(pipe) == 0 ? std::optional(out) : std::nullopt;
}

class OpenSslInteropTest : public ::testing::Test {
protected:
    void SetUp() override {
#ifdef __EMSCRIPTEN__
        GTEST_SKIP() << "the web build starts no processes (the desktop run checks openssl)";
#endif
        if (std::system("command -v openssl >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "the openssl command is not installed";
        ScratchResources::UseDefaultCipher();
    }

    std::string OpenSsl(const std::string& direction, const std::filesystem::path& in) {
        // The options -K and -iv take hex digits. -A keeps the base64 on one line; with openssl's
        // usual line breaks the text could not equal Encrypt's. The path stands in single quotes
        // and must not contain one.
        const std::string command = "openssl enc " + direction + " -aes-256-cbc -K " +
                                    Hex(AESUtility::DefaultKey) + " -iv " +
                                    Hex(AESUtility::DefaultIV) + " -base64 -A -in '" +
                                    in.string() + "'";
        std::optional<std::string> out = RunCommand(command);
        EXPECT_TRUE(out) << command;
        return out.value_or("");
    }

    ScratchFolder scratch_;
    const std::string plain_ = R"([[{"Info0":{"nameId":"Café ☕ 咖啡","Position":{"x":1.5}}}]])";
};

TEST_F(OpenSslInteropTest, DecryptReadsWhatOpenSslWrites) {
    const std::string cipher = OpenSsl("-e", scratch_.Write("plain.txt", plain_));
    // With a fixed key and IV, CBC gives the same bytes for the same text, so the two outputs can
    // be compared directly.
    EXPECT_EQ(cipher, AESUtility::Encrypt(plain_));
    EXPECT_EQ(AESUtility::Decrypt(cipher), plain_);
}

TEST_F(OpenSslInteropTest, OpenSslReadsWhatEncryptWrites) {
    const auto file = scratch_.Write("cipher.txt", AESUtility::Encrypt(plain_));
    EXPECT_EQ(OpenSsl("-d", file), plain_);
}

}  // namespace
}  // namespace Wyx::Json
