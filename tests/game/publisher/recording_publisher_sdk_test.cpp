#include "game/publisher/recording_publisher_sdk.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/core/transform.h"
#include "engine/resources/resources.h"
#include "engine/ui/text.h"
#include "engine/scratch_folder.h"
#include "game/publisher/advert_placeholder.h"
#include "lib/serialisation/read_write_data_json.h"

namespace {

using Json = nlohmann::ordered_json;

// The recording SDK writing into a data folder of the test's own.
class RecordingPublisherSdkTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Resources::SetRoot(std::string(CUPSLIDE_SOURCE_DIR) + "/resources");
        // Nothing here creates `data`. The logging tests rely on it appearing when the SDK writes,
        // and the last test puts a plain file at that very path.
        engine::Settings::Override(Wyx::Json::ReadWriteDataJson::DataFolderSetting,
                                   (scratch_ / "data").string());
    }
    void TearDown() override {
        engine::Settings::ClearOverrides();
        // A test that stops at a failed assertion may leave an advert up; hiding it keeps it out
        // of the next test.
        AdvertPlaceholder::Hide();
        engine::Engine::Reset();
    }
    std::vector<Json> Lines() const {
        std::vector<Json> lines;
        std::ifstream in(RecordingPublisherSdk::LogPath());
        // A missing file yields an empty vector, but a blank or malformed line makes the parse
        // throw and so fails the test.
        for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
        return lines;
    }
    static void Seconds(float s) {
        // Adding a half before the cast rounds to the nearest step, so a product a hair under 198
        // still gives 198 steps instead of 197.
        for (int i = 0; i < static_cast<int>(s * 100 + 0.5f); ++i) engine::Engine::Step(0.01f);
    }

    ScratchFolder scratch_;
    // Constructed before SetUp overrides the data folder, so the log path must be worked out when
    // a call is recorded, not when the SDK is built.
    RecordingPublisherSdk sdk_;
};

TEST_F(RecordingPublisherSdkTest, EveryCallIsOneJsonLineInTheDataFolder) {
    EXPECT_EQ(RecordingPublisherSdk::LogPath(), scratch_ / "data" / "publisher.log");
    sdk_.CoreSetUp();
    sdk_.MissionStarted(3, Json::object());
    sdk_.MissionComplete({{"stars", 3}});
    sdk_.MissionFailed(Json::object());
    sdk_.BannerShow();
    EXPECT_TRUE(sdk_.RewardedReady()) << "rewarded adverts are always ready";

    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 6u);
    std::vector<std::string> operations;
    for (const Json& l : lines) {
        operations.push_back(l.at("operation"));
        // Only the type is checked, as the time differs from run to run.
        EXPECT_TRUE(l.at("time").is_string());
    }
    EXPECT_EQ(operations, (std::vector<std::string>{"CoreSetUp", "MissionStarted", "MissionComplete",
                                                    "MissionFailed", "BannerShow", "RewardedReady"}));
    EXPECT_EQ(lines[1].at("mission"), 3);
    // An empty map is still written, as an empty object, rather than left out; `at` would throw on
    // a missing key.
    EXPECT_EQ(lines[1].at("parameters"), Json::object());
    EXPECT_EQ(lines[2].at("parameters"), (Json{{"stars", 3}}));
    EXPECT_EQ(lines[5].at("ready"), true);
}

TEST_F(RecordingPublisherSdkTest, AdvertsShowThePlaceholderForTwoSecondsThenCallBack) {
    struct Case {
        const char* kind;
        std::function<void(std::vector<std::string>&)> show;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {"interstitial",
         [&](auto& seen) { sdk_.InterstitialShow("level end", [&seen] { seen.push_back("continue"); }); },
         {"continue"}},
        {"rewarded",
         [&](auto& seen) {
             sdk_.RewardedShow("level end", [&seen](bool earned) {
                 seen.push_back(earned ? "earned" : "not earned");
             });
         },
         {"earned"}},
    };
    for (const Case& c : cases) {
        // The callbacks hold a reference to this vector, so each advert has to finish within its
        // own turn of the loop.
        std::vector<std::string> seen;
        c.show(seen);
        ASSERT_TRUE(AdvertPlaceholder::Current()) << c.kind;
        EXPECT_EQ(AdvertPlaceholder::Current()->kind, c.kind);
        EXPECT_EQ(AdvertPlaceholder::Current()->location, "level end");
        // Taken while the screen is up, so that it can later tell whether the object was
        // destroyed.
        engine::Ref<engine::GameObject> screen(AdvertPlaceholder::Screen());
        ASSERT_TRUE(screen) << "a full-screen canvas the app draws";
        EXPECT_TRUE(screen->dontDestroyOnLoad());
        // Only the separator and location are matched, which leaves the wording for the kind free
        // to change.
        EXPECT_NE(screen->transform()->Find("Card/Kind")->GetComponent<engine::Text>()->text.find(
                      std::string(" · level end")),
                  std::string::npos);
        // 198 steps end just short of two seconds and three more reach 2.01. The margin on both
        // sides keeps summed rounding of 0.01 from deciding the result.
        Seconds(1.98f);
        EXPECT_TRUE(seen.empty()) << c.kind;
        Seconds(0.03f);
        EXPECT_EQ(seen, c.after) << c.kind;
        EXPECT_FALSE(AdvertPlaceholder::Current());
        EXPECT_FALSE(screen) << "gone with the advert";
    }
    EXPECT_EQ(Lines().back().at("location"), "level end");
}

TEST_F(RecordingPublisherSdkTest, AnUnwritableLogWarnsOnceAndTheGameGoesOn) {
    // A path beneath a plain file cannot be opened whatever the user's rights, so this fails even
    // where permission bits would be ignored.
    ScratchFolder::WriteFile(scratch_ / "data", "a file where the folder should be");
    engine::LogCapture log;
    sdk_.MissionStarted(1, Json::object());
    sdk_.MissionComplete(Json::object());
    // Two records fail but one warning appears, so the SDK has to remember the first failure
    // between calls.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "publisher.log"));
}

}  // namespace
