/*
 * Checks how the data folder's path is put together from two settings and two environment
 * variables. The paths.data setting is the folder itself and wins over the rest; without it, the
 * app.name setting is appended to the data home, or the name game when app.name can't serve as one
 * folder name. HOME points into a scratch folder, and the overrides are cleared after each test
 * because Settings keeps them beyond the fixture.
 */
#include "engine/core/data_folder.h"

#include <gtest/gtest.h>

#include "engine/core/settings.h"
#include "engine/scratch_folder.h"
#include "scoped_env.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class DataFolderTest : public ::testing::Test {
  protected:
    void TearDown() override { Settings::ClearOverrides(); }
    ScratchFolder scratch_;
    // Must stay declared after scratch_, which its initializer reads: members are built in this
    // order and destroyed in reverse.
    ScopedEnv home_{"HOME", (scratch_ / "home").c_str()};
};

TEST_F(DataFolderTest, TheGamesNameFromItsSettingsNamesTheFolderUnderTheDataHome) {
    Settings::Override("app.name", "mygame");
    {
        ScopedEnv xdg("XDG_DATA_HOME", (scratch_ / "data").c_str());
        EXPECT_EQ(DataFolder(), scratch_ / "data" / "mygame");
    }
    // An unset, empty or relative XDG_DATA_HOME falls back to the home folder's.
    for (const char* ignored : {static_cast<const char*>(nullptr), "", "relative/data"}) {
        ScopedEnv xdg("XDG_DATA_HOME", ignored);
        EXPECT_EQ(DataFolder(), scratch_ / "home" / ".local" / "share" / "mygame");
    }
}

TEST_F(DataFolderTest, TheDataSettingNamesTheFolderItself) {
    ScopedEnv xdg("XDG_DATA_HOME", (scratch_ / "data").c_str());
    Settings::Override("app.name", "mygame");
    Settings::Override("paths.data", (scratch_ / "mine").string());
    EXPECT_EQ(DataFolder(), scratch_ / "mine");
}

TEST_F(DataFolderTest, ANameThatIsNoPlainFolderNameGivesTheUnnamedFolder) {
    ScopedEnv xdg("XDG_DATA_HOME", (scratch_ / "data").c_str());
    EXPECT_EQ(DataFolder(), scratch_ / "data" / "game") << "no name in the settings";
    for (const char* name : {"", "..", "../elsewhere", "a/b", "a\\b"}) {
        Settings::Override("app.name", name);
        EXPECT_EQ(DataFolder(), scratch_ / "data" / "game") << name;
    }
}

}  // namespace
}  // namespace engine
