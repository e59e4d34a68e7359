/*
 * Tests how ReadWriteDataJson saves encrypted level texts under the data folder and reads them
 * back as JSON arrays, with the resource folder as the second place to look. Two scratch folders
 * play these parts: resources_ holds what comes with the game, data_ what has been saved. Tests
 * that save or read levels call UseDataFolder first, which points the data folder setting at
 * data_.
 */
#include "lib/serialisation/read_write_data_json.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "engine/core/log.h"
#include "lib/serialisation/aes_utility.h"
#include "lib/serialisation/obj_spawn_info.h"
#include "lib/serialisation/scratch_resources.h"
#include "scoped_env.h"

namespace Wyx::Json {
namespace {

using engine::LogCapture;
using engine::LogLevel;
namespace fs = std::filesystem;

class ReadWriteDataJsonTest : public ::testing::Test {
  protected:
    // Kept out of a common SetUp because the first test must see the default folder before the
    // setting is overridden.
    void UseDataFolder() {
        engine::Settings::Override(ReadWriteDataJson::DataFolderSetting, data_.path().string());
    }
    ScratchResources resources_{"resources"};
    ScratchFolder data_;
};

TEST_F(ReadWriteDataJsonTest, DataFolderIsTheSettingElseTheGamesFolderUnderTheDataHome) {
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/srv/xdg");
        engine::Settings::Override("app.name", "cupslide");
        EXPECT_EQ(ReadWriteDataJson::DataFolder(), fs::path("/srv/xdg/cupslide"));
        // XDG_DATA_HOME is still set at this point, so the next check shows that the setting wins
        // over it.
        UseDataFolder();
        EXPECT_EQ(ReadWriteDataJson::DataFolder(), data_.path());
    }
    // The end of the block ends the ScopedEnv but not the overrides, which are dropped here.
    engine::Settings::ClearOverrides();
}

TEST_F(ReadWriteDataJsonTest, OutputJsonWritesTheEncryptedTextReplacingTheOldFile) {
    UseDataFolder();
    const fs::path file = data_.path() / "Resources" / "Data" / "Level3.json";
    // The leading slash does not make the path absolute: the file ends up in Resources/Data below
    // the data folder. The two calls write different texts, so the check below can tell which one
    // stayed.
    ASSERT_TRUE(ReadWriteDataJson::OutputJson("Level3", "[1]", "/Resources/Data/"));
    ASSERT_TRUE(ReadWriteDataJson::OutputJson("Level3", "[]", "/Resources/Data/"));
    EXPECT_EQ(ScratchFolder::Read(file), AESUtility::Encrypt("[]"));
    // No temporary file may stay behind next to the finished one.
    EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
    EXPECT_EQ(ReadWriteDataJson::jsonArray("Data/Level3"), ordered_json::array());
}

TEST_F(ReadWriteDataJsonTest, NamesAndPathsThatWouldLeaveTheDataFolderAreRefused) {
    UseDataFolder();
    // Pairs of name and path. ".." is refused in either one, a backslash counts as a separator
    // too, and a name may neither be empty nor contain a folder, even one that would stay inside,
    // like "Sub/Level3".
    const std::pair<const char*, const char*> refused[] = {
        {"../Level3", "/Resources/Data/"},   {"Level3", "/Resources/../../"}, {"Sub/Level3", "/"},
        {"Level3", "/Resources\\..\\Data/"}, {"", "/Resources/Data/"},        {"..", "/"},
    };
    for (const auto& [name, path] : refused) {
        LogCapture log;
        EXPECT_FALSE(ReadWriteDataJson::OutputJson(name, "[]", path)) << name << " " << path;
        EXPECT_EQ(log.Count(LogLevel::Error, "refusing"), 1);
    }
    // A refused call must not even leave an empty folder behind in the data folder. The resource
    // folder may contain folders, so there only files are looked for.
    EXPECT_TRUE(fs::is_empty(data_.path()));
    for (const auto& entry : fs::recursive_directory_iterator(resources_.path()))
        EXPECT_FALSE(entry.is_regular_file()) << entry.path();
}

TEST_F(ReadWriteDataJsonTest, SavedLevelIsReadBeforeTheResourceFoldersOwn) {
    UseDataFolder();
    ScratchFolder::WriteFile(resources_.root() / "Data" / "Level5.txt",
                             AESUtility::Encrypt(R"([[{"Info0":{"nameId":"Shipped"}}]])"));
    // Nothing is saved yet, so the resource folder's text is found. After the save below, the same
    // name must give the saved one.
    EXPECT_EQ(ReadWriteDataJson::jsonArray("Data/Level5")->at(0)[0]["Info0"]["nameId"], "Shipped");
    ASSERT_TRUE(ReadWriteDataJson::OutputJson("Level5", R"([[{"Info0":{"nameId":"Authored"}}]])",
                                              "/Resources/Data/"));
    EXPECT_EQ(ReadWriteDataJson::jsonArray("Data/Level5")->at(0)[0]["Info0"]["nameId"], "Authored");
}

TEST_F(ReadWriteDataJsonTest, JsonArrayIsNoneWithoutATextOrAnArray) {
    UseDataFolder();
    ScratchFolder::WriteFile(resources_.root() / "Data" / "Object.txt",
                             AESUtility::Encrypt(R"({"Info0":{}})"));
    LogCapture log;
    // A text that is not there, or a name that climbs out with "..", gives none without an error.
    // Only a text that was found but holds something other than an array is logged.
    EXPECT_EQ(ReadWriteDataJson::jsonArray("Data/Missing"), std::nullopt);
    EXPECT_EQ(ReadWriteDataJson::jsonArray("../Data/Object"), std::nullopt);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(ReadWriteDataJson::jsonArray("Data/Object"), std::nullopt);
    EXPECT_EQ(log.Count(LogLevel::Error, "not a JSON array"), 1);
}

TEST_F(ReadWriteDataJsonTest, ReadJsonOfTextThatIsNotJsonThrowsAndOfAnotherShapeGivesDefaults) {
    // Text cut off in the middle throws, so callers must be ready to catch. Valid JSON of the
    // wrong shape, as below, gives a default record and a warning instead.
    EXPECT_THROW(ReadWriteDataJson::ReadJson<Plugin::ObjSpawnInfo>("{\"nameId\":"),
                 std::runtime_error);
    LogCapture log;
    EXPECT_EQ(ReadWriteDataJson::ReadJson<Plugin::ObjSpawnInfo>("[\"Block\"]").nameId, "");
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

}  // namespace
}  // namespace Wyx::Json
