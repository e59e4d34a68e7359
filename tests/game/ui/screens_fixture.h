/*
 * Builds a small UI scene from JSON text and steps it frame by frame, so that tests can drive the
 * controller and its screens without loading a stored scene. SceneText joins one Panel text per
 * screen under a UIController root, Build turns that text into a template and instantiates it, and
 * Frames advances the engine so that first-frame work and tweens run. Screen and Visible then look
 * objects up by their path below the root named UI. The events, the button delays and the engine
 * are static state that outlives a test, so SetUp and TearDown both clear them.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/resources/resources.h"
#include "engine/templates/instantiate.h"
#include "engine/templates/object_template.h"
#include "game/flow/event_in_game.h"
#include "game/flow/event_ui_in_game.h"
#include "game/ui/ui_controller.h"
#include "game/ui/ui_endgame.h"
#include "game/ui/ui_game_play.h"
#include "game/ui/ui_menu.h"
#include "game/ui/ui_timeout.h"
#include "lib/ui/tools.h"

// The four screens under one controller, as the game scene holds them, with the shipped badge
// template. Every screen shows and hides in 0.25 s, four frames of 1/16 s.
class ScreensFixture : public ::testing::Test {
  protected:
    // A power of two, so four steps add up to exactly 0.25 with no rounding, and the frame in
    // which a tween ends can be counted.
    static constexpr float kFrame = 1.0f / 16.0f;

    // `fields` is pasted into a JSON object and `children` into a JSON array, so both are written
    // without their outer brackets and may be empty.
    static std::string Panel(const std::string& name, const std::string& type,
                             const std::string& fields, const std::string& children = "") {
        const std::string move = R"({"type": "TweenAnimation", "fields": {"id": "%ID%",
            "duration": 0.25, "ease": 0, "animationType": 1, "endValueV3": [%X%, 0, 0]}})";
        // Fills one copy of the text per tween. The lengths 4 and 3 are those of the two
        // placeholders, and must change with them.
        auto tween = [&](const char* id, const char* x) {
            std::string t = move;
            t.replace(t.find("%ID%"), 4, id);
            t.replace(t.find("%X%"), 3, x);
            return t;
        };
        return R"({"name": ")" + name + R"(", "components": [{"type": ")" + type +
               R"(", "fields": {)" + fields + R"(}}], "children": [{"name": "Content",
               "components": [)" + tween("show", "1") + "," + tween("hide", "0") +
               R"(], "children": [)" + children + "]}]}";
    }
    static std::string Label(const std::string& name) {
        return R"({"name": ")" + name + R"(", "components": [{"type": "Text"}]})";
    }

    // Everything but the screens named in `leaveOut` (a type name such as "UiTimeout").
    static std::string SceneText(const std::string& leaveOut = "") {
        std::string panels;
        // The comma goes in front of a panel once there is one before it, so the list stays valid
        // JSON even when the first screen is left out.
        auto add = [&](const std::string& type, const std::string& panel) {
            if (type == leaveOut) return;
            panels += (panels.empty() ? "" : ",") + panel;
        };
        add("UiMenu", Panel("Menu", "UiMenu", ""));
        add("UiGamePlay",
            Panel("GamePlay", "UiGamePlay",
                  R"("_txtTimeCd": "@Content/Clock", "_transSpawn": "@Content/Row",
                     "_stickShowCountTemplate": "Prefabs/StickShowCount")",
                  Label("Clock") + R"(, {"name": "Row"})"));
        add("UiEndgame", Panel("Endgame", "UiEndgame", R"("_txtScore": "@Content/Score")",
                               Label("Score")));
        add("UiTimeout",
            Panel("Timeout", "UiTimeout", R"("_txt": "@Content/Score")", Label("Score")));
        return R"({"name": "UI", "components": [{"type": "UIController"}], "children": [)" +
               panels + "]}";
    }

    void SetUp() override {
        engine::Engine::Reset();
        engine::Resources::SetRoot(std::string(CUPSLIDE_SOURCE_DIR) + "/resources");
        lib::tuvo::Tool::Tools::DelayButtons.clear();
        EventUiInGame::CleanEvent();
        EventUiInGame::cdTimeInGame.Clear();
        EventInGame::CheckWin.Clear();
    }
    void TearDown() override {
        EventUiInGame::CleanEvent();
        EventUiInGame::cdTimeInGame.Clear();
        EventInGame::CheckWin.Clear();
        lib::tuvo::Tool::Tools::DelayButtons.clear();
        engine::Engine::Reset();
    }

    // The controller and its screens in the running scene (not yet started).
    UI::UIController* Build(const std::string& leaveOut = "") {
        template_ = engine::ObjectTemplate::FromText(SceneText(leaveOut), "screens");
        // A null template is passed on as a null controller, which a test can assert on before
        // using it.
        if (!template_) return nullptr;
        return engine::Instantiate(*template_)->GetComponent<UI::UIController>();
    }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Step(kFrame);
    }

    // Needs a screen that the scene holds: the object found is used at once, so a left-out screen
    // cannot be asked for.
    template <class T>
    static T* Screen(const char* name) {
        return engine::Engine::scene().Find(std::string("UI/") + name)->GetComponent<T>();
    }
    // Looks at the flag of Content, not of the screen's root, because the show and hide tweens sit
    // on Content.
    static bool Visible(const char* name) {
        return engine::Engine::scene().Find(std::string("UI/") + name + "/Content")->activeSelf();
    }

    // Held by the fixture for the rest of the test; another Build replaces it.
    std::shared_ptr<engine::ObjectTemplate> template_;
};
