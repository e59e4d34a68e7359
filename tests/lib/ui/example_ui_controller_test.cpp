/*
 * Drives the example UIController through three panels and checks which one is shown and what its
 * history holds. SwitchState makes a panel current and puts the one it replaces at the front of
 * the history, while BackToLastState takes the front entry without adding the panel it leaves.
 * Hiding and showing take several frames, so the tests run Frames before they look at a panel.
 */
#include "lib/ui/example/ui_controller.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "lib/ui/example/ui_samples.h"
#include "panel_fixture.h"

namespace {

using lib::tuvo::UI::BaseUI::PanelUI;
using namespace lib::tuvo::UI::BaseUI::Example;

class ExampleControllerTest : public PanelFixture {
  protected:
    void SetUp() override {
        PanelFixture::SetUp();
        controller = engine::GameObject::Create("UI")->AddComponent<UIController>();
        one = MakePanel<UISample1>("One");
        two = MakePanel<UISample2>("Two");
        three = MakePanel<UISample3>("Three");
        // The panels start hidden, so one that is shown later was shown by the controller.
        for (PanelUI* p : {static_cast<PanelUI*>(one), static_cast<PanelUI*>(two),
                           static_cast<PanelUI*>(three)})
            p->DisablePanel();
    }
    static bool Shown(const PanelUI* p) { return p->content()->activeSelf(); }

    UIController* controller = nullptr;
    UISample1* one = nullptr;
    UISample2* two = nullptr;
    UISample3* three = nullptr;
};

TEST_F(ExampleControllerTest, SwitchesKeepAHistoryAndBackGoesAlongIt) {
    controller->SwitchState(one);
    EXPECT_TRUE(Shown(one)) << "nothing to hide first";
    // Switching to the current panel again must add nothing, or one would appear twice in the
    // history below.
    controller->SwitchState(one);
    controller->SwitchState(two);
    Frames(8);
    EXPECT_FALSE(Shown(one));
    EXPECT_TRUE(Shown(two));
    controller->SwitchState(three);
    Frames(16);
    // Newest first, and without the current panel three.
    EXPECT_EQ(controller->saveLastStatesIns(), std::vector<PanelUI*>({two, one}));

    controller->BackToLastState();
    Frames(16);
    EXPECT_EQ(controller->currentUI.get(), two);
    EXPECT_TRUE(Shown(two));
    EXPECT_FALSE(Shown(three));
    EXPECT_EQ(controller->saveLastStatesIns(), std::vector<PanelUI*>({one})) << "nothing pushed";
    // No frames run between the two calls: the first uses up the last entry, and the second must
    // leave one as the current panel.
    controller->BackToLastState();
    controller->BackToLastState();  // empty history: nothing
    Frames(16);
    EXPECT_EQ(controller->currentUI.get(), one);
    EXPECT_TRUE(Shown(one));
}

TEST_F(ExampleControllerTest, TouchSwitchesOnlyLog) {
    engine::LogCapture log;
    controller->EnableTouch();
    controller->DisableTouch();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Normal, "Enable Touch"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Normal, "Disable Touch"));
}

}  // namespace
