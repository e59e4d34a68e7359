/*
 * Tests loading text and JSON data files by a path without extension below a resource root. Each
 * test writes real files into a scratch folder and checks both what comes back and what was
 * logged. The root is a subfolder of the scratch folder, so files can also be placed beside it to
 * prove that a path does not reach them. The root is shared by the whole process, so the fixture
 * saves it before each test and puts it back afterwards.
 */
#include "engine/resources/resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scratch_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class ResourcesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_ = Resources::Root();
        Resources::SetRoot(root_);
    }
    void TearDown() override { Resources::SetRoot(saved_); }

    // Writes a file below the resource root.
    fs::path Put(const fs::path& relative, std::string_view bytes) {
        // The returned full path lets a test look for the file in log messages.
        return scratch_.Write(fs::path("root") / relative, bytes);
    }

    // The parameter is a template in disguise, so lists of text assets and of data assets both
    // fit; they only need a `name`.
    static std::vector<std::string> Names(const auto& assets) {
        std::vector<std::string> names;
        for (const auto& asset : assets) names.push_back(asset.name);
        return names;
    }

    // Must stay declared before root_, whose initialiser uses it: members are initialised in the
    // order of their declaration.
    ScratchFolder scratch_;
    fs::path root_ = scratch_ / "root";
    fs::path saved_;
};

TEST_F(ResourcesTest, LoadsAllTextFilesOfAFolderInByteOrderOfTheirNames) {
    // Byte order puts digits before upper case, '_' between upper and lower case, and UTF-8
    // after ASCII: neither natural nor case-insensitive nor locale order.
    for (const auto* name : {"10.txt", "2.txt", "1.json", "B.bytes", "a.txt", "_x.txt",
                             "\xC3\xA9.txt", "picture.png", "readme", "Level.TXT"})
        Put(fs::path("Data") / name, name);
    // A folder whose name ends in ".txt" must be neither read as a file nor searched for files.
    fs::create_directories(root_ / "Data" / "folder.txt");
    Put("Data/folder.txt/inner.txt", "not directly in the folder");

    const auto assets = Resources::LoadAllText("Data");

    // Of the ten files seven remain: "picture.png" and "readme" have no matching extension, and
    // "Level.TXT" drops out because case counts.
    EXPECT_EQ(Names(assets),
              (std::vector<std::string>{"1", "10", "2", "B", "_x", "a", "\xC3\xA9"}));
    ASSERT_EQ(assets.size(), 7u);
    EXPECT_EQ(assets[0].text, "1.json");
    EXPECT_EQ(assets[3].text, "B.bytes");
}

TEST_F(ResourcesTest, KeepsTheBytesOfATextAsTheyAre) {
    // The explicit length carries the string past its inner NUL, where it would otherwise end
    // after "line". The 23 bytes also hold a UTF-8 byte order mark, a CRLF and the closing NUL of
    // the literal, all of which must survive loading.
    const std::string bytes("\xEF\xBB\xBFline one\r\nline\0two\n", 23);
    Put("Data/3.txt", bytes);

    const auto single = Resources::LoadText("Data/3");
    const auto all = Resources::LoadAllText("Data");

    ASSERT_TRUE(single);
    EXPECT_EQ(single->name, "3");
    EXPECT_EQ(single->text, bytes);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].text, bytes);
}

TEST_F(ResourcesTest, NamesAnAssetByItsFileNameWithoutTheLastExtension) {
    Put("ObjCreateLevel/level.v2.json", "{}");

    // The extension has to be added to the path, not put in place of ".v2", which would look for
    // "level.json".
    const auto asset = Resources::LoadText("ObjCreateLevel/level.v2");

    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->name, "level.v2");
}

TEST_F(ResourcesTest, ReadsFoldersWithSpacesInTheirNames) {
    Put("Scriptable/Data Shape/L.json", R"({"type":"Shape"})");

    EXPECT_EQ(Names(Resources::LoadAllText("Scriptable/Data Shape")),
              std::vector<std::string>{"L"});
    EXPECT_TRUE(Resources::LoadText("Scriptable/Data Shape/L"));
}

TEST_F(ResourcesTest, MissingFolderGivesAnEmptyListAndAWarning) {
    LogCapture log;

    EXPECT_TRUE(Resources::LoadAllText("Nowhere").empty());
    EXPECT_TRUE(Resources::LoadAllData("Nowhere").empty());

    // Two calls, one warning each, with the folder name in quotes.
    EXPECT_EQ(log.Count(LogLevel::Warning, "\"Nowhere\""), 2);
}

TEST_F(ResourcesTest, MissingAssetGivesNothingAndLeavesLoggingToTheCaller) {
    Put("Data/1.txt", "x");
    LogCapture log;

    // The folder exists and only the asset is missing. Unlike a missing folder, this is silent, so
    // a caller that needs the asset must report it.
    EXPECT_FALSE(Resources::LoadText("Data/2"));
    EXPECT_FALSE(Resources::LoadData("Data/2"));
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(ResourcesTest, ResolveTriesTheExtensionsInTheGivenOrder) {
    Put("Data/x.json", "json");
    Put("Data/x.txt", "txt");
    constexpr std::array<std::string_view, 2> jsonFirst{".json", ".txt"};
    constexpr std::array<std::string_view, 2> txtFirst{".txt", ".json"};
    constexpr std::array<std::string_view, 1> bytesOnly{".bytes"};

    // Both files exist, so only the order of the extensions decides which one is found.
    EXPECT_EQ(Resources::Resolve("Data/x", jsonFirst), root_ / "Data/x.json");
    EXPECT_EQ(Resources::Resolve("Data/x", txtFirst), root_ / "Data/x.txt");
    EXPECT_EQ(Resources::Resolve("Data/x", bytesOnly), std::nullopt);
}

// Each path is refused although the file it would reach with a plain join exists.
TEST_F(ResourcesTest, RefusesPathsThatLeaveTheResourceFolder) {
    scratch_.Write("secret.txt", "outside");
    scratch_.Write("abs/secret.txt", "outside");
    // "a/../../secret" can only be resolved by the file system if "a" exists, so without this
    // folder the load would fail for the wrong reason.
    fs::create_directories(root_ / "a");
    // On POSIX systems a backslash is an ordinary character in a file name, so this makes one file
    // in the root and no folder "a".
    Put("a\\b.txt", "backslash");
    Put(".txt", "empty name");
    Put("x.txt", "dot segment");
    Put("a/b.txt", "empty segment");
    Put("a/.txt", "trailing slash");
    // "x\0y" handed to a C file call would be cut to "x", which is why a file of just that name
    // has to exist.
    Put("x", "cut at NUL");
    // The path ".." with ".txt" appended names this file.
    Put("...txt", "dot dot");
    const std::string absolute = (scratch_ / "abs" / "secret").string();
    const std::vector<std::string> paths{
        "../secret", absolute, "a/../../secret",      "a\\b", "", "./x", "a//b", "a/./b",
        "a/",        "..",     std::string("x\0y", 3)};
    constexpr std::array<std::string_view, 1> txt{".txt"};
    constexpr std::array<std::string_view, 1> none{""};

    for (const auto& path : paths) {
        // A new capture for each path starts the count at zero; the four calls below must add one
        // warning each.
        LogCapture log;
        EXPECT_FALSE(Resources::LoadText(path)) << path;
        EXPECT_FALSE(Resources::LoadData(path)) << path;
        EXPECT_FALSE(Resources::Resolve(path, txt)) << path;
        EXPECT_FALSE(Resources::Resolve(path, none)) << path;
        EXPECT_EQ(log.Count(LogLevel::Warning, "refused"), 4) << path;
    }
}

TEST_F(ResourcesTest, RefusesFoldersThatLeaveTheResourceFolder) {
    // One text and one data file, so that either loader would return something if it followed the
    // path.
    scratch_.Write("outside/1.txt", "outside");
    scratch_.Write("outside/1.json", R"({"type":"T"})");
    LogCapture log;

    EXPECT_TRUE(Resources::LoadAllText("../outside").empty());
    EXPECT_TRUE(Resources::LoadAllData((scratch_ / "outside").string()).empty());
    EXPECT_EQ(log.Count(LogLevel::Warning, "refused"), 2);
}

TEST_F(ResourcesTest, RefusesFilesAboveTheSizeLimitAndKeepsTheRest) {
    // The limit itself is still allowed: a file of exactly kMaxFileBytes loads, and one byte more
    // is refused.
    const auto limit = static_cast<std::size_t>(Resources::kMaxFileBytes);
    Put("Big/at-limit.txt", std::string(limit, 'a'));
    const auto tooBig = Put("Big/too-big.txt", std::string(limit + 1, 'b'));
    LogCapture log;

    const auto assets = Resources::LoadAllText("Big");

    EXPECT_EQ(Names(assets), std::vector<std::string>{"at-limit"});
    EXPECT_EQ(assets.at(0).text.size(), limit);
    EXPECT_FALSE(Resources::LoadText("Big/too-big"));
    // One warning comes from reading the folder and one from the direct load, both with the full
    // path of the file.
    EXPECT_EQ(log.Count(LogLevel::Warning, tooBig.string()), 2);
}

TEST_F(ResourcesTest, LoadsDataAssetsSplittingTheTypeFromTheFields) {
    // "type" stands between other keys on purpose: it must be taken out while "z", "a" and "m"
    // keep their order in the file, which ordered_json preserves.
    Put("Scriptable/Inside/b.json", R"({"z": 1, "type": "Inside", "a": {"k": [1, 2]}, "m": "x"})");
    Put("Scriptable/Inside/a.json", R"({"type": "Shape"})");
    Put("Scriptable/Inside/c.txt", R"({"type": "NotJsonExtension"})");

    const auto assets = Resources::LoadAllData("Scriptable/Inside");

    ASSERT_EQ(Names(assets), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(assets[0].type, "Shape");
    // When "type" is the only key, the data is an empty object and not null.
    EXPECT_EQ(assets[0].data, nlohmann::ordered_json::object());
    EXPECT_EQ(assets[1].type, "Inside");
    EXPECT_EQ(assets[1].data.dump(), R"({"z":1,"a":{"k":[1,2]},"m":"x"})");
}

TEST_F(ResourcesTest, SkipsFilesThatAreNoDataAssetWithAnErrorNamingEach) {
    const std::vector<std::pair<std::string, std::string>> bad{
        {"broken", R"({"type": "T",)"},    {"empty", ""},
        {"array", R"([{"type": "T"}])"},   {"no-type", R"({"id": 1})"},
        {"number-type", R"({"type": 5})"}, {"null-type", R"({"type": null})"},
    };
    for (const auto& [name, text] : bad) Put("D/" + name + ".json", text);
    Put("D/good.json", R"({"type": "T", "id": 2})");
    LogCapture log;

    const auto assets = Resources::LoadAllData("D");

    EXPECT_EQ(Names(assets), std::vector<std::string>{"good"});
    // One error per bad file and no more; a bad file does not stop the good one from loading.
    EXPECT_EQ(log.Count(LogLevel::Error), static_cast<int>(bad.size()));
    for (const auto& [name, text] : bad)
        EXPECT_EQ(log.Count(LogLevel::Error, (root_ / "D" / (name + ".json")).string()), 1) << name;

    // Loading one broken file directly logs an error itself, whereas a missing file is left to the
    // caller.
    for (const auto& [name, text] : bad) {
        LogCapture single;
        EXPECT_FALSE(Resources::LoadData("D/" + name)) << name;
        EXPECT_EQ(single.Count(LogLevel::Error, name + ".json"), 1) << name;
    }
    const auto good = Resources::LoadData("D/good");
    ASSERT_TRUE(good);
    EXPECT_EQ(good->data.dump(), R"({"id":2})");
}

TEST_F(ResourcesTest, SetRootMovesEveryLookup) {
    // The same path exists under both roots with different text, so the text tells which root
    // answered.
    scratch_.Write("other/Data/1.txt", "other root");
    Put("Data/1.txt", "first root");

    Resources::SetRoot(scratch_ / "other");

    EXPECT_EQ(Resources::Root(), scratch_ / "other");
    EXPECT_EQ(Resources::LoadText("Data/1")->text, "other root");
}

}  // namespace
}  // namespace engine
