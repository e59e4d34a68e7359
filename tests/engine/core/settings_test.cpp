/*
 * Checks how Settings finds a value: an override wins, then settings.json under the resource root,
 * then the fallback passed by the caller. The fixture points the root at a scratch folder, tests
 * write a small JSON file there, and the typed getters are compared with what the text holds.
 * LogCapture separates the quiet misses (absent key, absent file) from those reported as errors
 * (wrong type, broken file). Root and overrides are process-wide, so the fixture sets them up
 * before a test and puts them back afterwards.
 */
#include "engine/core/settings.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/scratch_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSample = R"({
    "cipher": {"key": "abc", "iv": "0123"},
    "window": {"width": 800, "scale": 1.5, "fullscreen": true, "big": 3000000000},
    "title": "Cupslide"
})";

class SettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The root is static state shared with other tests in the process, so it is kept here for
        // TearDown to restore.
        saved_ = Resources::Root();
        Resources::SetRoot(scratch_.path());
        // Overrides survive reloads and changes of root, so they need clearing by name; otherwise
        // one from an earlier test would hide the file's values.
        Settings::ClearOverrides();
    }
    void TearDown() override {
        Settings::ClearOverrides();
        Resources::SetRoot(saved_);
    }

    void WriteSettings(std::string_view text) {
        // Write returns the full path, which the tests later look for in the logged errors. The
        // Reload matters because an edit on disk goes unnoticed without it.
        file_ = scratch_.Write("settings.json", text);
        Settings::Reload();
    }

    ScratchFolder scratch_;
    fs::path saved_;
    fs::path file_;
};

TEST_F(SettingsTest, ReadsDottedKeysIntoNestedObjects) {
    WriteSettings(kSample);
    LogCapture log;

    EXPECT_EQ(Settings::GetString("cipher.key", "-"), "abc");
    EXPECT_EQ(Settings::GetString("title", "-"), "Cupslide");
    EXPECT_EQ(Settings::GetInt("window.width", 0), 800);
    EXPECT_FLOAT_EQ(Settings::GetFloat("window.scale", 0), 1.5f);
    // A whole number in the file also reads as a float; the reverse, 1.5 read as an int, is an
    // error in the wrong-type test.
    EXPECT_FLOAT_EQ(Settings::GetFloat("window.width", 0), 800.0f);
    EXPECT_TRUE(Settings::GetBool("window.fullscreen", false));
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(SettingsTest, MissingKeysGiveTheFallbackSilently) {
    WriteSettings(kSample);
    LogCapture log;

    // These paths stop in different ways: a missing member, a step into a string ("title.sub"),
    // and empty segments at the start, middle or end. They count as absent, not as wrong types, so
    // nothing is logged.
    for (const auto* key :
         {"cipher.salt", "nothing.at.all", "title.sub", "cipher..key", "", "window.", ".window"})
        EXPECT_EQ(Settings::GetString(key, "fallback"), "fallback") << key;
    EXPECT_EQ(Settings::GetInt("window.height", 600), 600);
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(SettingsTest, ValuesOfTheWrongTypeGiveTheFallbackWithAnError) {
    WriteSettings(kSample);
    LogCapture log;

    EXPECT_EQ(Settings::GetInt("cipher.key", -1), -1);
    // A fraction is refused, not cut down to 1.
    EXPECT_EQ(Settings::GetInt("window.scale", -1), -1);
    // 3000000000 is above 2147483647, the largest 32-bit int, so it must be reported and not
    // wrapped to a negative number.
    EXPECT_EQ(Settings::GetInt("window.big", -1), -1);
    EXPECT_EQ(Settings::GetString("window.width", "-"), "-");
    EXPECT_EQ(Settings::GetString("cipher", "-"), "-");
    EXPECT_FLOAT_EQ(Settings::GetFloat("title", 2.5f), 2.5f);
    EXPECT_FALSE(Settings::GetBool("window.width", false));

    // One error for each of the seven reads above, naming the file so that a user knows what to
    // edit.
    EXPECT_EQ(log.Count(LogLevel::Error, file_.string()), 7);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"window.big\""));
}

TEST_F(SettingsTest, MissingFileGivesEveryFallbackWithoutComplaint) {
    LogCapture log;
    // The scratch folder is still empty here, and the reload makes Settings look there afresh.
    Settings::Reload();

    EXPECT_EQ(Settings::GetString("cipher.key", "k"), "k");
    EXPECT_EQ(Settings::GetInt("window.width", 640), 640);
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(SettingsTest, BrokenFileIsReportedOnceAndGivesFallbacks) {
    // In order: an unclosed object, an empty file, an array at the top, a trailing comma and a
    // bare string. The array and the string are valid JSON, yet the top level must be an object.
    for (const std::string_view text :
         {R"({"cipher": {"key": "abc")", "", R"(["cipher"])", R"({"a": 1,})", "\"text\""}) {
        // Capturing starts before the write, so the error is caught whether it is logged by the
        // reload or by the first read.
        LogCapture log;
        WriteSettings(text);

        EXPECT_EQ(Settings::GetString("cipher.key", "k"), "k") << text;
        EXPECT_EQ(Settings::GetInt("a", 7), 7) << text;
        // Two reads follow one load but give a single error; the next check shows that this same
        // error names the file.
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << text;
        EXPECT_EQ(log.Count(LogLevel::Error, file_.string()), 1) << text;
    }
}

TEST_F(SettingsTest, OverridesWinOverTheFileAndOutliveReloads) {
    WriteSettings(kSample);
    // Overrides are plain text and are read as a type only when a getter asks, so "1024" serves as
    // an int and "1" as true.
    Settings::Override("cipher.key", "from the command line");
    Settings::Override("window.width", "1024");
    Settings::Override("window.scale", "0.5");
    Settings::Override("window.fullscreen", "false");
    Settings::Override("sound", "1");
    Settings::Reload();

    EXPECT_EQ(Settings::GetString("cipher.key", "-"), "from the command line");
    EXPECT_EQ(Settings::GetInt("window.width", 0), 1024);
    EXPECT_FLOAT_EQ(Settings::GetFloat("window.scale", 0), 0.5f);
    EXPECT_FALSE(Settings::GetBool("window.fullscreen", true));
    EXPECT_TRUE(Settings::GetBool("sound", false));

    // The file's 800 shows again with no reload, so an override covers the file's value without
    // replacing it.
    Settings::ClearOverrides();
    EXPECT_EQ(Settings::GetInt("window.width", 0), 800);
}

TEST_F(SettingsTest, OverridesThatDoNotReadAsTheTypeGiveTheFallbackWithAnError) {
    // The whole text has to be a plain int: a trailing unit, empty text, a leading space, an
    // exponent and a number too big for an int all fail.
    for (const auto* text : {"12px", "", " 12", "1e3", "99999999999"}) {
        LogCapture log;
        Settings::Override("window.width", text);

        EXPECT_EQ(Settings::GetInt("window.width", 5), 5) << text;
        EXPECT_EQ(log.Count(LogLevel::Error, "\"window.width\""), 1) << text;
    }
    // Made after the loop, so the count of 2 below covers just the flag and the scale.
    LogCapture log;
    Settings::Override("flag", "yes");
    Settings::Override("scale", "half");
    EXPECT_TRUE(Settings::GetBool("flag", true));
    EXPECT_FLOAT_EQ(Settings::GetFloat("scale", 3), 3.0f);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST_F(SettingsTest, FollowsTheResourceRootAndReloads) {
    WriteSettings(R"({"where": "first"})");
    ScratchFolder other;
    other.Write("settings.json", R"({"where": "second"})");
    EXPECT_EQ(Settings::GetString("where", "-"), "first");

    // A new root takes effect without a Reload, while an edit to the file under the same root
    // stays unseen until one.
    Resources::SetRoot(other.path());
    EXPECT_EQ(Settings::GetString("where", "-"), "second");

    other.Write("settings.json", R"({"where": "edited"})");
    EXPECT_EQ(Settings::GetString("where", "-"), "second");
    Settings::Reload();
    EXPECT_EQ(Settings::GetString("where", "-"), "edited");
}

}  // namespace
}  // namespace engine
