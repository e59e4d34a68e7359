#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/core/transform.h"
#include "engine/resources/resources.h"
#include "engine/templates/instantiate.h"
#include "engine/templates/object_template.h"
#include "game/board/global_data.h"
#include "game/customers/stick_simple.h"

// The game's own customer template, built in a fresh world with the shipped resources and
// content definitions, stepped in frames of 1/100 s.
class FigureFixture : public ::testing::Test {
  protected:
    static constexpr float kFrame = 0.01f;

    void SetUp() override {
        engine::Engine::Reset();
        engine::Resources::SetRoot(std::string(CUPSLIDE_SOURCE_DIR) + "/resources");
        GlobalData::LoadData();
    }
    void TearDown() override { engine::Engine::Reset(); }

    // A copy of the figure template, or of a template text that nests it.
    static StickSimple* Figure(const std::string& text = "") {
        std::shared_ptr<engine::ObjectTemplate> figure =
            text.empty() ? engine::ObjectTemplate::Load("ObjCreateLevel/StickSimple")
                         : engine::ObjectTemplate::FromText(text, "figure");
        EXPECT_TRUE(figure);
        if (!figure) return nullptr;
        return engine::Instantiate(*figure)->GetComponent<StickSimple>();
    }
    static engine::Animator* AnimatorOf(StickSimple* s) {
        return s->GetComponentInChildren<engine::Animator>();
    }
    static engine::Transform* Part(StickSimple* s, const std::string& path) {
        return s->transform()->Find("Roatate/Hips/" + path);
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Step(kFrame);
    }
    static void PressKey(engine::KeyCode key) {
        engine::Input::FeedKeyDown(key);
        engine::Engine::Step(kFrame);
        engine::Input::FeedKeyUp(key);
    }
};
