/*
 * Loads the game's real scene and checks that its data fits the code: which screens exist, what
 * each button calls and whether the layout fits a portrait display. Objects are found by their
 * path in the scene, so renaming or moving one there breaks these tests without any code change.
 * Time passes only through explicit engine steps, which open the first screen and let the screen
 * changes play out before anything is measured.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/camera/screen.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/resources/resources.h"
#include "engine/templates/scene_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/flow/id_and_num.h"
#include "game/ui/ui_controller.h"
#include "game/ui/ui_endgame.h"
#include "game/ui/ui_game_play.h"
#include "game/ui/ui_menu.h"
#include "game/ui/ui_timeout.h"

namespace {

using UI::UIController;
using UI::UIState;

class GameSceneScreensTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Resources::SetRoot(std::string(CUPSLIDE_SOURCE_DIR) + "/resources");
        // Set before the scene loads; the pixel limits below, such as a right edge of at most 720,
        // hold only for this size.
        engine::Screen::SetResolution(720, 1280);
    }
    void TearDown() override { engine::Engine::Reset(); }
};

TEST_F(GameSceneScreensTest, TheShippedSceneHasTheFourScreensAndOpensOnTheMenu) {
    ASSERT_TRUE(engine::SceneLoader::Load("Scenes/Game"));
    UIController* ui = UIController::gInstance();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->panelCount(), 4u);
    // Loading alone opens nothing. The menu appears during the first step, so these checks have to
    // come before it.
    for (UIState s : {UIState::Menu, UIState::Ingame, UIState::Endgame, UIState::Timeout})
        EXPECT_FALSE(ui->GetPanel(s)->content()->activeSelf());
    engine::Engine::Step(1.0f / 60.0f);
    EXPECT_EQ(ui->currentState, UIState::Menu);
    EXPECT_TRUE(ui->GetPanel(UIState::Menu)->content()->activeSelf());
    EXPECT_GT(ui->GetPanel(UIState::Menu)->showSet().memberCount(), 0u);
    for (UIState s : {UIState::Menu, UIState::Ingame, UIState::Endgame, UIState::Timeout}) {
        const auto* panel = ui->GetPanel(s);
        // Looks at the show and hide sets of all four screens, not just the open one, so a set
        // left empty in the scene data is noticed without visiting that screen. The number printed
        // on failure is the state's enum value.
        EXPECT_GT(panel->showSet().memberCount(), 0u) << static_cast<int>(s);
        EXPECT_GT(panel->hideSet().memberCount(), 0u) << static_cast<int>(s);
    }

    // Once shown, the play control lies on the screen, large enough for a thumb, and calls
    // the menu.
    for (int i = 0; i < 40; ++i) engine::Engine::Step(1.0f / 60.0f);
    auto* play = engine::Engine::scene().Find("Canvas/UI/Menu/Content/Card/Play");
    ASSERT_NE(play, nullptr);
    const auto rect = play->GetComponent<engine::RectTransform>()->ScreenRect();
    ASSERT_TRUE(rect);
    EXPECT_GE(rect->width, 300.0f);
    EXPECT_GE(rect->height, 90.0f);
    EXPECT_GE(rect->x, 0.0f);
    EXPECT_LE(rect->xMax(), 720.0f);
    bool callsMenu = false;
    // Any position in the list will do here; the exact calls and their order are compared in the
    // next test.
    for (const auto& call : play->GetComponent<engine::Button>()->onClick.persistentCalls())
        callsMenu |= call.method == "UiMenu.ClickPlay";
    EXPECT_TRUE(callsMenu);
}

// The calls a control's taps make, as "Type.Method" on "target".
std::vector<std::string> Calls(const char* control) {
    std::vector<std::string> out;
    const auto* object = engine::Engine::scene().Find(control);
    // A missing control comes back as an ordinary entry, so the comparison fails with the path in
    // its message instead of crashing on a null pointer. A call whose target is unset reads
    // "nothing" for the same reason.
    if (!object) return {"no control " + std::string(control)};
    for (const auto& call : object->GetComponent<engine::Button>()->onClick.persistentCalls())
        out.push_back(call.method + " on " + (call.target ? call.target->name() : "nothing"));
    return out;
}

TEST_F(GameSceneScreensTest, TheControlsLeadToTheGameplayController) {
    ASSERT_TRUE(engine::SceneLoader::Load("Scenes/Game"));
    using V = std::vector<std::string>;
    // Compared as a whole list, so an extra, missing or reordered call fails as well. The part
    // after "on" is the target object's name, not its type.
    EXPECT_EQ(Calls("Canvas/UI/Menu/Content/Card/Play"),
              V({"UiMenu.ClickPlay on Menu", "GamePlayCtl.Play on GamePlay"}));
    // Next and retry start a level, which the publisher bridge reports.
    EXPECT_EQ(Calls("Canvas/UI/Endgame/Content/Card/Next"),
              V({"GamePlayCtl.NextLevel on GamePlay", "ZarnBridgeCtl.PushEMissionStart on Publisher"}));
    EXPECT_EQ(Calls("Canvas/UI/Endgame/Content/Card/Home"), V({"GamePlayCtl.Home on GamePlay"}));
    EXPECT_EQ(Calls("Canvas/UI/Timeout/Content/Card/Retry"),
              V({"GamePlayCtl.Replay on GamePlay", "ZarnBridgeCtl.PushEMissionStart on Publisher"}));
    EXPECT_EQ(Calls("Canvas/UI/Timeout/Content/Card/Home"), V({"GamePlayCtl.Home on GamePlay"}));
    const auto& play = engine::Engine::scene()
                           .Find("Canvas/UI/Menu/Content/Card/Play")
                           ->GetComponent<engine::Button>()
                           ->onClick.persistentCalls();
    ASSERT_EQ(play.size(), 2u);
    // The argument is stored in the scene and does not show in the text from Calls, so it is
    // checked separately. Index 1 is GamePlayCtl.Play, as the comparison above established.
    EXPECT_EQ(play[1].argument, engine::MethodArg(true));
}

TEST_F(GameSceneScreensTest, SixCounterBadgesFitSideBySideInTheInGameBar) {
    ASSERT_TRUE(engine::SceneLoader::Load("Scenes/Game"));
    // No level of the loader's hands its own counts to the bar.
    engine::Engine::scene().Find("LoadLevel")->SetActive(false);
    UIController* ui = UIController::gInstance();
    // The first step opens the menu, so it has to pass before ShowIngame; otherwise the menu would
    // open after the in-game screen was asked for.
    engine::Engine::Step(1.0f / 60.0f);
    IdAndNumList counts;
    // Six different ids, 0 to 5, with a count of 3 each.
    for (int id = 0; id < 6; ++id) counts.push_back(std::make_shared<IdAndNum>(IdAndNum{id, 3}));
    ui->SpawnStickCount(counts);
    ui->ShowIngame();
    // A full second, so that the change from menu to in-game screen is over before positions are
    // read.
    for (int i = 0; i < 60; ++i) engine::Engine::Step(1.0f / 60.0f);

    const auto bar = engine::Engine::scene()
                         .Find("Canvas/UI/GamePlay/Content/TopBar")
                         ->GetComponent<engine::RectTransform>()
                         ->ScreenRect();
    ASSERT_TRUE(bar);
    const auto& badges =
        static_cast<UI::Panel::UiGamePlay*>(ui->GetPanel(UIState::Ingame))->badges();
    ASSERT_EQ(badges.size(), 6u);
    // Starting at the bar's left edge makes the first comparison a containment check; after that
    // each badge is held against its left neighbour. If one ends at 90, the next may start at 90
    // but not at 89.
    float lastRight = bar->x;
    for (const auto& badge : badges) {
        const auto r = badge->GetComponent<engine::RectTransform>()->ScreenRect();
        ASSERT_TRUE(r);
        EXPECT_GE(r->x, lastRight) << "left to right, apart";
        EXPECT_GE(r->y, bar->y);
        EXPECT_LE(r->yMax(), bar->yMax());
        lastRight = r->xMax();
    }
    // After the loop this is the right edge of the last badge, which closes the containment check
    // on that side.
    EXPECT_LE(lastRight, bar->xMax());
    const auto* clock =
        engine::Engine::scene().Find("Canvas/UI/GamePlay/Content/TopBar/Clock")->GetComponent<engine::Text>();
    // Ninety seconds as minutes and seconds, two digits each, read while the level loader is
    // switched off.
    EXPECT_EQ(clock->text, "01:30");
}

}  // namespace
