// Layer names from settings.json and the masks built from them.
#include "engine/physics/layer_mask.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/resources/resources.h"
#include "scratch_folder.h"

namespace engine {
namespace {

// A resource folder holding only the given settings.json, with layer names read from it.
class LayerNamesTest : public ::testing::Test {
  protected:
    // The order matters: settings are read from the resource root and layer names from the
    // settings, so each step relies on the one before. Reloading names first would keep those of
    // the test's file.
    void TearDown() override {
        Resources::SetRoot(previousRoot_);
        Settings::Reload();
        LayerMask::ReloadLayerNames();
    }
    // Replaces the whole settings file, then reloads in the same dependent order as TearDown.
    void UseSettings(std::string_view json) {
        folder_.Write("settings.json", json);
        Resources::SetRoot(folder_.path());
        Settings::Reload();
        LayerMask::ReloadLayerNames();
    }

  private:
    // Read when the fixture is constructed, before UseSettings can change the root.
    std::filesystem::path previousRoot_ = Resources::Root();
    ScratchFolder folder_;
};

TEST_F(LayerNamesTest, NamesComeFromTheLayersSetting) {
    UseSettings(R"({"layers": {"8": "Drag", "9": "QuadCheck", "31": "Last"}})");
    EXPECT_EQ(LayerMask::NameToLayer("Drag"), 8);
    EXPECT_EQ(LayerMask::NameToLayer("QuadCheck"), 9);
    EXPECT_EQ(LayerMask::NameToLayer("Last"), 31);
    // Layer 0 is called "Default" even though this settings file does not mention it.
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("drag"), -1);  // names are case-sensitive
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);      // unnamed layers are not found by ""
    EXPECT_EQ(LayerMask::LayerToName(9), "QuadCheck");
    EXPECT_EQ(LayerMask::LayerToName(10), "");
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    EXPECT_EQ(LayerMask::LayerToName(-1), "");
    // The shift is unsigned because bit 31 is the sign bit of an int; the resulting mask is
    // negative but still valid.
    EXPECT_EQ(LayerMask::GetMask("Drag", "Last"), static_cast<int>((1u << 8) | (1u << 31)));
}

TEST_F(LayerNamesTest, UnknownNamesAddNothingToAMaskAndAreReported) {
    UseSettings(R"({"layers": {"8": "Drag"}})");
    LogCapture log;
    // The unknown name contributes no bits, so the result is 256, the bit of "Drag" alone.
    EXPECT_EQ(LayerMask::GetMask("Drag", "Nowhere"), 1 << 8);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"Nowhere\""));
}

TEST_F(LayerNamesTest, ANameOfTheWrongTypeIsAnErrorAndLeavesTheLayerAsBefore) {
    // Opened before UseSettings, since the error is logged during the reload. The bad entry for
    // layer 0 does not stop layer 8 from being read.
    LogCapture log;
    UseSettings(R"({"layers": {"0": 7, "8": "Drag"}})");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "layers.0"));
    EXPECT_EQ(LayerMask::LayerToName(0), "Default");
    EXPECT_EQ(LayerMask::NameToLayer("Drag"), 8);
}

TEST_F(LayerNamesTest, NamesSetInCodeWinUntilTheSettingsAreReadAgain) {
    UseSettings(R"({"layers": {"8": "Drag"}})");
    LayerMask::SetLayerName(12, "Ghost");
    // An empty name clears the layer's name, so "Drag" is no longer found.
    LayerMask::SetLayerName(8, "");
    EXPECT_EQ(LayerMask::NameToLayer("Ghost"), 12);
    EXPECT_EQ(LayerMask::NameToLayer("Drag"), -1);
    {
        LogCapture log;
        LayerMask::SetLayerName(32, "Beyond");
        EXPECT_TRUE(log.Contains(LogLevel::Error, "layer 32"));
    }
    // Reloading drops "Ghost", which existed only in code, and brings back "Drag" from the
    // unchanged settings.
    LayerMask::ReloadLayerNames();
    EXPECT_EQ(LayerMask::NameToLayer("Ghost"), -1);
    EXPECT_EQ(LayerMask::NameToLayer("Drag"), 8);
}

// Layers run from 0 to 31. Shifting an int by 32 or -1 is undefined in C++, so such layers must be
// rejected by range, even for kEverything. A default mask holds no layer.
TEST(LayerMaskTest, ContainsOnlyItsLayers) {
    const LayerMask mask((1 << 3) | (1 << 31));
    EXPECT_TRUE(mask.Contains(3));
    EXPECT_TRUE(mask.Contains(31));
    EXPECT_FALSE(mask.Contains(4));
    EXPECT_FALSE(mask.Contains(32));
    EXPECT_FALSE(mask.Contains(-1));
    EXPECT_TRUE(LayerMask(LayerMask::kEverything).Contains(0));
    EXPECT_FALSE(LayerMask(LayerMask::kEverything).Contains(32));
    EXPECT_FALSE(LayerMask().Contains(0));
}

}  // namespace
}  // namespace engine
