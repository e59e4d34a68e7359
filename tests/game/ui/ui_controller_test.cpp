/*
 * Checks how the controller moves between screens: the state and its change event move at once,
 * while the visible panels follow over the next frames as the old screen's hide tween runs.
 * Started builds the scene, records the state changes and steps the first frame, which brings up
 * the menu. Tests then call the Show methods, step frames, and compare the state, the history and
 * the active Content objects. Some scenes lack a screen or hold a derived one, to show how a state
 * without its screen is refused.
 */
#include "game/ui/ui_controller.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/component_registry.h"
#include "screens_fixture.h"

namespace {

// A menu of its own kind: not the menu screen, which is matched by exact class.
class FancyMenu : public UI::Panel::UiMenu {
    ENGINE_COMPONENT(FancyMenu)
};
// Registration lets a scene text name the class as a component type, which the test of derived
// panels relies on.
ENGINE_REGISTER_COMPONENT(FancyMenu, "Tests.FancyMenu", "tests")

using UI::UIController;
using UI::UIState;

class UIControllerTest : public ScreensFixture {
  protected:
    // The listener goes in before the first frame, so the switch to Menu is the first entry in
    // `changes`.
    UIController* Started() {
        UIController* ui = Build();
        ui->onStateChange.Add([this](UIState s) { changes.push_back(s); });
        Frames(1);
        return ui;
    }
    std::vector<UIState> changes;
};

TEST_F(UIControllerTest, TheMenuShowsAtTheFirstFrameWithoutAnyHide) {
    UIController* ui = Build();
    ASSERT_NE(ui, nullptr);
    // Taking the instance and hiding the panels happen while the scene is instantiated. Just the
    // switch to Menu waits for the first frame, which is why this test calls Build and not
    // Started.
    EXPECT_EQ(UIController::gInstance(), ui);
    EXPECT_EQ(ui->currentState, UIState::None);
    for (const char* screen : {"Menu", "GamePlay", "Endgame", "Timeout"})
        EXPECT_FALSE(Visible(screen)) << screen << " starts hidden";
    Frames(1);
    EXPECT_EQ(ui->currentState, UIState::Menu);
    EXPECT_EQ(ui->currentPanel.get(), Screen<UI::Panel::UiMenu>("Menu"));
    EXPECT_TRUE(Visible("Menu"));
    // Leaving None adds no entry to the history.
    EXPECT_TRUE(ui->saveLastStatesIns().empty());
}

TEST_F(UIControllerTest, TheNextScreenShowsOnceTheCurrentOneHasHidden) {
    UIController* ui = Started();
    // Lets the menu's own show tween run out, so that the frames counted below belong to the hide
    // alone.
    Frames(4);
    ui->ShowIngame();
    EXPECT_EQ(ui->currentState, UIState::Ingame) << "the state changes at once";
    EXPECT_EQ(changes, std::vector<UIState>({UIState::Menu, UIState::Ingame}));
    // Three frames make 0.1875 s of the 0.25 s hide. The fourth completes it, and the next screen
    // appears in that same frame.
    Frames(3);
    EXPECT_TRUE(Visible("Menu"));
    EXPECT_FALSE(Visible("GamePlay"));
    Frames(1);
    EXPECT_FALSE(Visible("Menu"));
    EXPECT_TRUE(Visible("GamePlay"));
}

TEST_F(UIControllerTest, HistoryListsTheStatesLeftMostRecentFirst) {
    UIController* ui = Started();
    ui->ShowIngame();
    // Ten frames, 0.625 s, cover a whole hide and the show that follows it, 0.25 s each.
    Frames(10);
    ui->ShowEndgame();
    Frames(10);
    ui->ShowIngame();
    Frames(10);
    // The path is Menu, Ingame, Endgame, Ingame. Three states were left, and the current one is
    // not listed for its second visit.
    EXPECT_EQ(ui->saveLastStatesIns(),
              std::vector<UIState>({UIState::Endgame, UIState::Ingame, UIState::Menu}));
    EXPECT_TRUE(Visible("GamePlay"));
    EXPECT_FALSE(Visible("Endgame"));
}

TEST_F(UIControllerTest, ShowingTheCurrentScreenChangesNothing) {
    UIController* ui = Started();
    ui->ShowIngame();
    Frames(10);
    // Drops the entries for Menu and Ingame, so whatever arrives later comes from the repeated
    // call.
    changes.clear();
    ui->ShowIngame();
    Frames(10);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(ui->saveLastStatesIns(), std::vector<UIState>({UIState::Menu}));
    EXPECT_TRUE(Visible("GamePlay"));
}

TEST_F(UIControllerTest, AStateWithoutAScreenIsRefusedBeforeAnythingChanges) {
    UIController* ui = Build("UiTimeout");
    ui->onStateChange.Add([this](UIState s) { changes.push_back(s); });
    Frames(1);
    ui->ShowIngame();
    Frames(10);
    changes.clear();
    EXPECT_THROW(ui->GetPanel(UIState::None), std::out_of_range);
    try {
        // The lookup has to fail before the state, the history or the event is touched. The checks
        // after the catch would show a switch that was half made.
        ui->ShowTimeout();
        FAIL() << "no time-out screen in this scene";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("state"), std::string::npos);
    }
    EXPECT_EQ(ui->currentState, UIState::Ingame);
    EXPECT_EQ(ui->saveLastStatesIns(), std::vector<UIState>({UIState::Menu}));
    EXPECT_TRUE(changes.empty());
    // Gives a hide started by mistake the time to finish, so it would be seen.
    Frames(10);
    EXPECT_TRUE(Visible("GamePlay")) << "the current screen stays";
}

TEST_F(UIControllerTest, APanelDerivedFromAScreenIsNotThatScreen) {
    std::string text = SceneText();
    // 16 is the length of the text being replaced. Its first occurrence is the menu panel, the
    // only one with that type.
    text.replace(text.find(R"("type": "UiMenu")"), 16, R"("type": "FancyMenu")");
    template_ = engine::ObjectTemplate::FromText(text, "screens");
    ASSERT_NE(template_, nullptr);
    UIController* ui = engine::Instantiate(*template_)->GetComponent<UIController>();
    // The derived panel is still collected as a panel; it just does not answer for the Menu state.
    EXPECT_EQ(ui->panelCount(), 4u);
    EXPECT_THROW(ui->GetPanel(UIState::Menu), std::out_of_range);
    engine::LogCapture log;
    // Here the failed switch to Menu comes out as a logged error, not as an exception from the
    // step, and the state stays None.
    Frames(1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "state"));
    EXPECT_EQ(ui->currentState, UIState::None);
}

TEST_F(UIControllerTest, ASecondSwitchDuringAHideTakesOverThePendingOne) {
    UIController* ui = Started();
    Frames(4);
    ui->ShowIngame();
    Frames(2);  // the menu is halfway hidden
    // Endgame takes the place of Ingame as the screen to show once the menu's hide ends.
    ui->ShowEndgame();
    EXPECT_EQ(ui->currentState, UIState::Endgame);
    Frames(10);
    EXPECT_TRUE(Visible("Endgame"));
    EXPECT_FALSE(Visible("GamePlay")) << "never shown";
    EXPECT_FALSE(Visible("Menu"));
    // Ingame is listed although its screen was not shown: the history follows the states, not the
    // visible panels.
    EXPECT_EQ(ui->saveLastStatesIns(), std::vector<UIState>({UIState::Ingame, UIState::Menu}));

    // And back to the screen still hiding: it shows again at once.
    ui->ShowTimeout();
    Frames(2);
    ui->ShowEndgame();
    Frames(10);
    EXPECT_TRUE(Visible("Endgame"));
    EXPECT_FALSE(Visible("Timeout"));
    // One more plain switch, to show that the interrupted hide left nothing pending.
    ui->ShowMenu();
    Frames(10);
    EXPECT_TRUE(Visible("Menu"));
    EXPECT_FALSE(Visible("Endgame"));
}

TEST_F(UIControllerTest, ASecondControllerRemovesItselfButStillHidesItsScreens) {
    UIController* first = Started();
    engine::LogCapture log;
    UIController* second = Build();
    // Fetched before the frame is stepped, because the second controller is destroyed at its end.
    engine::GameObject* secondObject = second->gameObject();
    EXPECT_EQ(UIController::gInstance(), first);
    // Searched from the second root, since both roots are named UI and a path from the scene could
    // lead to the first.
    EXPECT_FALSE(secondObject->transform()->Find("Menu/Content")->gameObject()->activeSelf());
    const engine::Ref<engine::GameObject> handle(secondObject);
    Frames(1);
    EXPECT_FALSE(handle) << "removed at the end of the frame";
    EXPECT_EQ(UIController::gInstance(), first);
}

TEST_F(UIControllerTest, SpawnStickCountReachesTheInGameScreenWhileTheMenuShows) {
    UIController* ui = Started();
    IdAndNumList counts{std::make_shared<IdAndNum>(IdAndNum{2, 3})};
    ui->SpawnStickCount(counts);
    auto* play = Screen<UI::Panel::UiGamePlay>("GamePlay");
    ASSERT_EQ(play->badges().size(), 1u);
    // Compares the pointers, so an equal copy would fail.
    EXPECT_EQ(play->badges()[0]->_idAndNum, counts[0]) << "the very record, not a copy";

    // Clears the first scene. Otherwise the new controller would find the instance taken and
    // remove itself, as in the test above. `ui` and `play` must not be used from here on.
    engine::Engine::Reset();
    UIController* lacking = Build("UiGamePlay");
    EXPECT_THROW(lacking->SpawnStickCount(counts), std::out_of_range);
}

}  // namespace
