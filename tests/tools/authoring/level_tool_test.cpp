/*
 * Runs the level tool's encrypt, decrypt, save and load commands in-process and checks their exit
 * status, output and error text. The tests go through Run, which feeds string streams to the tool,
 * points it at the fixture's resource folder and hands back the results as one ToolRun. Results
 * such as cipher text, JSON or a saved path are expected on the output stream, while log lines and
 * errors are expected on the error stream. Most tests feed one command's output to another or
 * compare it with AESUtility, so a change in either direction of the format shows up.
 */
#include "tools/authoring/level_tool.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "authoring/authoring_fixture.h"
#include "lib/serialisation/aes_utility.h"

namespace {

using Wyx::Json::AESUtility;

struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

class LevelToolTest : public authoring_test::AuthoringTest {
  protected:
    // Takes args by value because it appends the resource option to its own copy. The input string
    // stands in for standard input, which encrypt, decrypt and save read here when no --in is
    // given.
    ToolRun Run(std::vector<std::string> args, const std::string& input = "") {
        args.push_back("--resources");
        args.push_back(resources_.root().string());
        std::istringstream in(input);
        std::ostringstream out;
        std::ostringstream err;
        const int status = tools::authoring::RunLevelTool(args, {in, out, err});
        return {status, out.str(), err.str()};
    }
};

// The accented letter and the symbol take several bytes each in UTF-8, so the comparisons with
// this text also prove that non-ASCII names pass through encryption byte for byte.
const std::string kPlain = R"([[{"Info0":{"nameId":"Café ☕","Position":{"x":1.5}}}]])";

TEST_F(LevelToolTest, EncryptOutputIsReadBackByDecrypt) {
    const ToolRun encrypted = Run({"encrypt"}, kPlain);
    ASSERT_EQ(encrypted.status, 0) << encrypted.err;
    EXPECT_EQ(encrypted.out, AESUtility::Encrypt(kPlain));
    // The added newline stands for what an editor or shell leaves at the end of a file. Decrypt
    // has to ignore it, while encrypt itself writes none, as the exact comparison above shows.
    const ToolRun decrypted = Run({"decrypt"}, encrypted.out + "\n");
    ASSERT_EQ(decrypted.status, 0) << decrypted.err;
    EXPECT_EQ(decrypted.out, kPlain);

    const auto in = data_.Write("level.txt", encrypted.out);
    const auto out = data_.path() / "plain.json";
    ASSERT_EQ(Run({"decrypt", "--in", in.string(), "--out", out.string()}).status, 0);
    EXPECT_EQ(ScratchFolder::Read(out), kPlain);
}

// Gives two lowercase digits a byte, high half first: 'K' is 0x4b, so c >> 4 picks '4' and c & 15
// picks 'b'. The loop variable must be unsigned, since a negative char would index before the
// digit table.
std::string Hex(std::string_view bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char c : bytes) {
        hex += digits[c >> 4];
        hex += digits[c & 15];
    }
    return hex;
}

TEST_F(LevelToolTest, DecryptReadsWhatTheOpensslCommandLineWrites) {
    // The test needs a shell and the openssl program, so it skips itself where the command is not
    // found rather than failing.
    if (std::system("command -v openssl >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "the openssl command is not installed";
    const auto plain = data_.Write("plain.json", kPlain);
    const auto cipher = data_.path() / "cipher.txt";
    // Wrapped at 64 columns, as openssl writes Base64 by default.
    const std::string command = "openssl enc -e -aes-256-cbc -base64 -K " +
                                Hex(AESUtility::DefaultKey) + " -iv " + Hex(AESUtility::DefaultIV) +
                                " -in '" + plain.string() + "' -out '" + cipher.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const ToolRun run = Run({"decrypt", "--in", cipher.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, kPlain);
}

// The options must hold for a single run only. Were the key kept after the encrypt call, the plain
// decrypt that follows would succeed and the status check of 1 would fail.
TEST_F(LevelToolTest, KeyAndIVOptionsReplaceTheSetting) {
    // Computed before any run with other options, so it holds the cipher text of "[]" under the
    // default setting for the comparison below.
    const std::string withTheSetting = AESUtility::Encrypt("[]");
    const std::vector<std::string> other = {"--key", "0123456789abcdef", "--iv",
                                            "fedcba9876543210"};
    std::vector<std::string> encrypt = {"encrypt"};
    encrypt.insert(encrypt.end(), other.begin(), other.end());
    const ToolRun encrypted = Run(encrypt, "[]");
    ASSERT_EQ(encrypted.status, 0) << encrypted.err;
    EXPECT_NE(encrypted.out, withTheSetting);

    const ToolRun withDefaults = Run({"decrypt"}, encrypted.out);
    EXPECT_EQ(withDefaults.status, 1);
    EXPECT_NE(withDefaults.err.find("this key and IV"), std::string::npos) << withDefaults.err;
    std::vector<std::string> decrypt = {"decrypt"};
    decrypt.insert(decrypt.end(), other.begin(), other.end());
    EXPECT_EQ(Run(decrypt, encrypted.out).out, "[]");

    // AES keys are 16, 24 or 32 bytes long, so a key of 5 bytes must be refused, with nothing
    // written to the output that could be taken for cipher text.
    const ToolRun badKey = Run({"encrypt", "--key", "short"}, "[]");
    EXPECT_EQ(badKey.status, 1);
    EXPECT_TRUE(badKey.out.empty());
}

TEST_F(LevelToolTest, SaveThenLoadThroughTheAuthorsRoot) {
    // The two raw strings join into one list of two objects. The Box keeps its inner list as a
    // JSON string inside the JSON, hence the escaped quotes, so the save has to handle both levels
    // of nesting.
    const std::string source =
        R"([[{"Info0":{"nameId":"Marker","Position":{"x":2,"y":0,"z":1}}}],)"
        R"([{"Info0":{"nameId":"Box","sAllQuadInfo":"[[{\"Info0\":{\"nameId\":\"Cell\"}}]]"}}]])";
    const ToolRun saved = Run({"save", "--level", "6"}, source);
    ASSERT_EQ(saved.status, 0) << saved.err;
    EXPECT_NE(saved.err.find("save Level6"), std::string::npos);
    EXPECT_EQ(saved.out, SavedFile(6).string() + "\n");
    ASSERT_TRUE(std::filesystem::exists(SavedFile(6)));

    const ToolRun loaded = Run({"load", "--level", "6"});
    ASSERT_EQ(loaded.status, 0) << loaded.err;
    const auto list = nlohmann::ordered_json::parse(loaded.out);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0][0]["Info0"]["nameId"], "Marker");
    EXPECT_EQ(list[0][0]["Info0"]["Position"]["x"], 2.0);
    EXPECT_EQ(list[0][0]["Info0"]["Scale"]["x"], 1.0);  // written in full by the save
    EXPECT_EQ(list[1][0]["Info0"]["nameId"], "Box");
    // Load must print exactly the text the file decrypts to, not merely equal JSON, so formatting
    // and key order count too.
    EXPECT_EQ(Wyx::Json::AESUtility::Decrypt(ScratchFolder::Read(SavedFile(6))), loaded.out);
}

TEST_F(LevelToolTest, SaveRefusesASourceThatDoesNotReadCleanly) {
    // In order: a template that does not exist after a good entry, an unusable second record, an
    // object where a list is expected, and text that ends too early.
    const std::string sources[] = {
        R"([[{"Info0":{"nameId":"Marker"}}],[{"Info0":{"nameId":"NoSuchTemplate"}}]])",
        R"([[{"Info0":{"nameId":"Marker"}},{"Info1":{"AssemblyInfo":"x","TypeAssembly":"y"}}]])",
        R"({"Info0":{"nameId":"Marker"}})",
        "[[",
    };
    for (const std::string& source : sources) {
        const ToolRun run = Run({"save", "--level", "2"}, source);
        EXPECT_EQ(run.status, 1) << source;
        EXPECT_FALSE(run.err.empty()) << source;
        // The sources share level 2, so a file left by one of them would also fail the rounds
        // after it. A partly good source must not leave a partial file.
        EXPECT_FALSE(std::filesystem::exists(SavedFile(2))) << source;
    }
}

TEST_F(LevelToolTest, LoadOfALevelWithoutAFilePlacesTheDefaults) {
    // No file exists for level 9, so LoadMap logs "Create Map Df" and instantiates the defaults.
    // The --default option may be repeated, and its order becomes the order of the list.
    const ToolRun run = Run({"load", "--level", "9", "--default", "Marker", "--default", "Box"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("Create Map Df"), std::string::npos);
    const auto list = nlohmann::ordered_json::parse(run.out);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0][0]["Info0"]["nameId"], "Marker");
    EXPECT_EQ(list[1][0]["Info0"]["nameId"], "Box");

    // A template name that climbs out of its folder is refused, even though Marker itself is a
    // valid name.
    EXPECT_EQ(Run({"load", "--level", "9", "--default", "../Marker"}).status, 1);
}

}  // namespace
