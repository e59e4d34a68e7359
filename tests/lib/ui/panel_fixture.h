#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/tween/tween_animation.h"
#include "lib/ui/panel_ui.h"
#include "lib/ui/tools.h"

// Panels built in code: a root with a content child whose animations move it along x, so a
// test reads how far a set has played from the content's position. Frames are 1/16 s, exact
// in binary, so set lengths land on frame boundaries.
class PanelFixture : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 16.0f;

    void SetUp() override {
        engine::Engine::Reset();
        lib::tuvo::Tool::Tools::DelayButtons.clear();
    }
    void TearDown() override {
        lib::tuvo::Tool::Tools::DelayButtons.clear();
        engine::Engine::Reset();
    }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Step(kFrame);
    }

    // A linear local move of `object` to x = `toX`, as a panel's set member.
    static engine::TweenAnimation* AddMove(engine::GameObject* object, const std::string& id,
                                           float toX, float duration, float delay = 0.0f) {
        auto* a = object->AddComponent<engine::TweenAnimation>();
        a->id = id;
        a->animationType = engine::TweenAnimationType::LocalMove;
        a->endValueV3 = {toX, 0, 0};
        a->duration = duration;
        a->delay = delay;
        a->ease = engine::Ease::Linear;
        return a;
    }

    // Content moves to x = 4 on show (0.5 s) and back to 0 on hide (0.5 s). The panel component
    // comes last, once its content and animations exist, as a scene builds it.
    template <class Panel = lib::tuvo::UI::BaseUI::PanelUI>
    static Panel* MakePanel(const std::string& name, engine::Transform* parent = nullptr) {
        auto* root = engine::GameObject::Create(name, parent);
        auto* content = engine::GameObject::Create(name + "Content", root->transform());
        AddMove(content, "show", 4.0f, 0.5f);
        AddMove(content, "hide", 0.0f, 0.5f);
        return root->AddComponent<Panel>();
    }

    static float X(const lib::tuvo::UI::BaseUI::PanelUI* panel) {
        return panel->content()->transform()->localPosition().x;
    }
};
