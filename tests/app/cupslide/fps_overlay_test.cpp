/*
 * Runs the frame-rate overlay at a fixed 1/60 s per frame and reads back the objects it puts in
 * the scene. A setting picks the first label, and F3 then steps from ShowFps to FPSDisplay to None
 * and round again. The overlay is no scene component here: Frame steps the engine and then updates
 * it by hand.
 */
#include "app/cupslide/fps_overlay.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/camera/screen.h"
#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/core/scene.h"
#include "engine/core/settings.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace {

using Shown = cupslide::FpsOverlay::Shown;

class FpsOverlayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Screen::SetResolution(720, 1280);
    }
    void TearDown() override {
        // The override outlives the overlay object, so it is dropped here lest a later test start
        // with it.
        engine::Settings::ClearOverrides();
        engine::Engine::Reset();
    }
    static void Frame(cupslide::FpsOverlay& overlay) {
        engine::Engine::Step(1.0f / 60.0f);
        overlay.Update();
    }
    // Down and up get a frame each, so one call is one complete press and the next call counts as
    // a new one.
    static void PressF3(cupslide::FpsOverlay& overlay) {
        engine::Input::FeedKeyDown(engine::KeyCode::F3);
        Frame(overlay);
        engine::Input::FeedKeyUp(engine::KeyCode::F3);
        Frame(overlay);
    }
    static std::string Shown() {
        auto* go = engine::Engine::scene().Find("FpsOverlay/Text");
        return go ? go->GetComponent<engine::Text>()->text : "(none)";
    }
    static const engine::RectTransform& Box() {
        return *engine::Engine::scene().Find("FpsOverlay/Box")->GetComponent<engine::RectTransform>();
    }
};

TEST_F(FpsOverlayTest, TheSettingPicksALabelAndF3StepsThroughThem) {
    EXPECT_EQ(cupslide::FpsOverlay().shown(), Shown::None) << "none without the setting";

    engine::Settings::Override(cupslide::FpsOverlay::kSetting, "ShowFps");
    cupslide::FpsOverlay overlay;
    ASSERT_EQ(overlay.shown(), Shown::ShowFps);
    for (int i = 0; i < 40; ++i) Frame(overlay);
    EXPECT_EQ(Shown(), " 60fps");
    // The long side is 1280: 1280 / 10 = 128, and 1280 / 30 = 42.67 is expected as 42.
    EXPECT_EQ(Box().sizeDelta, engine::Vector2(128, 42)) << "the long side over 10 and over 30";
    EXPECT_EQ(Box().anchoredPosition, engine::Vector2(1, -1)) << "one pixel in from the top left";

    PressF3(overlay);
    EXPECT_EQ(overlay.shown(), Shown::FPSDisplay);
    for (int i = 0; i < 200; ++i) Frame(overlay);
    // 1000 ms / 60 = 16.67, shown to one decimal.
    EXPECT_EQ(Shown(), "16.7 ms (60 fps)");
    EXPECT_FALSE(engine::Engine::scene().Find("FpsOverlay/Box")->activeSelf()) << "no box";

    PressF3(overlay);
    EXPECT_EQ(overlay.shown(), Shown::None);
    // With None the overlay's root object is gone, not merely inactive.
    EXPECT_EQ(engine::Engine::scene().Find("FpsOverlay"), nullptr);
    PressF3(overlay);
    EXPECT_EQ(overlay.shown(), Shown::ShowFps);
}

}  // namespace
