/*
 * Checks how level texts are found by number and read: LoadData gathers the files under Data, and
 * GetDataLevel then picks one, decrypts it and returns its object list, or nothing when it cannot.
 * Each test writes its files before it calls LoadData, so that they are found. Where log lines are
 * checked, the capture starts after loading, so the lines come from GetDataLevel.
 */
#include "game/levels/level_data_load.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/log.h"
#include "lib/serialisation/aes_utility.h"
#include "lib/serialisation/scratch_resources.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using nlohmann::ordered_json;
using Wyx::Json::AESUtility;

// One object list whose only entry is named after `tag`, so tests can tell texts apart.
std::string ListNamed(const std::string& tag) {
    return R"([[{"Info0":{"nameId":")" + tag + R"("}}]])";
}

// Fits only lists shaped like those of ListNamed, because it goes straight to the first entry; an
// empty list has to be compared directly, as is done for level 4 below.
std::string TagOf(const std::optional<ordered_json>& list) {
    return list ? (*list)[0][0]["Info0"]["nameId"].get<std::string>() : "<none>";
}

class LevelDataLoadTest : public ::testing::Test {
  protected:
    void Level(const std::string& file, const std::string& plain) {
        resources_.Write("Data/" + file, AESUtility::Encrypt(plain));
    }
    ScratchResources resources_;
};

TEST_F(LevelDataLoadTest, LevelNumberMatchesTheBareDecimalNameOnly) {
    Level("03.txt", ListNamed("zero-three"));
    Level("Level3.json", ListNamed("prefixed"));
    Level("3.txt", ListNamed("three"));
    Level("30.txt", ListNamed("thirty"));
    LevelDataLoad::LoadData();
    // MaxLevel is the number of texts, here 4, and not the highest level number, which is 30.
    EXPECT_EQ(LevelDataLoad::MaxLevel(), 4);
    EXPECT_EQ(TagOf(LevelDataLoad::GetDataLevel(3)), "three");
    EXPECT_EQ(TagOf(LevelDataLoad::GetDataLevel(30)), "thirty");
}

TEST_F(LevelDataLoadTest, LevelWithoutItsOwnTextPlaysARandomOne) {
    Level("03.txt", ListNamed("zero-three"));
    Level("Level3.txt", ListNamed("prefixed"));
    LevelDataLoad::LoadData();
    std::set<std::string> seen;
    // 800 random picks from two texts make it practically certain that both turn up; a pick that
    // gave no list would add a third entry and fail the comparison.
    for (int i = 0; i < 200; ++i)
        for (int level : {3, 0, -1, 99}) seen.insert(TagOf(LevelDataLoad::GetDataLevel(level)));
    EXPECT_EQ(seen, (std::set<std::string>{"zero-three", "prefixed"}));
}

TEST_F(LevelDataLoadTest, NoLevelTextsAtAllGiveNone) {
    LevelDataLoad::LoadData();
    EXPECT_EQ(LevelDataLoad::MaxLevel(), 0);
    EXPECT_EQ(LevelDataLoad::GetDataLevel(1), std::nullopt);
}

TEST_F(LevelDataLoadTest, ByteOrderMarkTrailingLineBreakAndNonAsciiTextLoad) {
    // The byte order mark is encrypted along with the text, while the line break follows the
    // cipher text, so the two are met at different stages of reading.
    resources_.Write("Data/1.txt", AESUtility::Encrypt("\xEF\xBB\xBF" + ListNamed("bom")) + "\n");
    resources_.Write("Data/2.txt", AESUtility::Encrypt(ListNamed("Café ☕ 咖啡")) + "\r\n");
    Level("4.txt", "[]");
    LevelDataLoad::LoadData();
    LogCapture log;
    EXPECT_EQ(TagOf(LevelDataLoad::GetDataLevel(1)), "bom");
    EXPECT_EQ(TagOf(LevelDataLoad::GetDataLevel(2)), "Café ☕ 咖啡");
    EXPECT_EQ(LevelDataLoad::GetDataLevel(4), ordered_json::array());
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(LevelDataLoadTest, TextThatGivesNoObjectListYieldsNoneWithOneErrorLine) {
    const struct {
        const char* file;
        std::string content;
    } cases[] = {
        {"1.txt", AESUtility::Encrypt(R"({"Info0":{"nameId":"Board"}})")},              // an object
        {"2.txt", AESUtility::Encrypt("[[{\"Info0\":")},                                // cut short
        {"3.txt", AESUtility::Encrypt(std::string(100, '[') + std::string(100, ']'))},  // too deep
        {"4.txt", "not base64 at all!"},
        {"5.txt", AESUtility::Encrypt("[]").substr(0, 20)},  // damaged cipher
        {"6.txt", ""},
        // Several megabytes of plain text, within the size of a resource file.
        {"7.txt", AESUtility::Encrypt("[\"" + std::string(5u << 20, 'x') + "\"]")},
    };
    for (const auto& c : cases) resources_.Write(std::string("Data/") + c.file, c.content);
    LevelDataLoad::LoadData();
    for (int level = 1; level <= 7; ++level) {
        // A new capture for each level starts the count at zero. The loop's bound of 7 has to grow
        // with the table, or added cases go unchecked.
        LogCapture log;
        EXPECT_EQ(LevelDataLoad::GetDataLevel(level), std::nullopt) << level;
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << level;
        EXPECT_EQ(log.entries().size(), 1u) << level;
    }
}

}  // namespace
