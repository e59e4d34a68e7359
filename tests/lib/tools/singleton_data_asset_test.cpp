/*
 * Checks the life of a SingletonDataAsset: it is loaded on first use, kept afterwards, and looked
 * for again as long as it is missing. The fixture points the resource root at a scratch folder, so
 * the test decides when TuningConfig.json comes into being. The static instance is shared state
 * that outlives a test, so it is cleared at both ends.
 */
#include "lib/tools/singleton_data_asset.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/core/log.h"
#include "engine/resources/data_asset.h"
#include "engine/resources/resources.h"
#include "engine/scratch_folder.h"

namespace {

using engine::LogLevel;

// A resource folder of its own for each test.
class SingletonDataAssetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_ = engine::Resources::Root();
        engine::Resources::SetRoot(scratch_.path());
    }
    // Runs before the fixture's members are destroyed, so the root is put back while scratch_
    // still exists.
    void TearDown() override { engine::Resources::SetRoot(saved_); }
    void Write(const std::string& relative, const std::string& text) { scratch_.Write(relative, text); }

    ScratchFolder scratch_;
    std::filesystem::path saved_;
};

// A data asset of which the resource folder holds one, at its root.
class TuningConfig : public lib::tuvo::Tool::SingletonDataAsset<TuningConfig> {
  public:
    // A file without speed gives 0, so the 4 expected below can only come from the file.
    static std::shared_ptr<TuningConfig> FromData(const engine::DataAsset& asset) {
        auto config = std::make_shared<TuningConfig>();
        config->speed = asset.data.value("speed", 0);
        return config;
    }
    int speed = 0;
    // Counts the calls of OnInitialize, which shows whether a later gInstance call initialises
    // again.
    int initialised = 0;

  protected:
    void OnInitialize() override { ++initialised; }
};

TEST_F(SingletonDataAssetTest, LoadsOnFirstUseAndRetriesWhileMissing) {
    TuningConfig::instance.reset();
    engine::LogCapture log;
    // The failed load must not be remembered, or the file written next would go unnoticed.
    EXPECT_EQ(TuningConfig::gInstance(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Normal, "Load: TuningConfig"));

    Write("TuningConfig.json", R"({"type": "TuningConfig", "speed": 4})");
    auto config = TuningConfig::gInstance();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->speed, 4);
    EXPECT_EQ(TuningConfig::gInstance(), config);
    EXPECT_EQ(config->initialised, 1);
    TuningConfig::instance.reset();
}

}  // namespace
