/*
 * Prepares the scene that the interface tests share. SetUp runs the base set-up, fixes the screen
 * size and then builds the canvas, so tests can hang boxes under root() straight away. Box and
 * Centred return raw pointers to components that belong to the scene.
 */
#pragma once

#include "engine/camera/screen.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine_test.h"

namespace engine::test {

// A 1000 × 2000 pixel screen with one canvas of one pixel per unit.
class UiTest : public EngineTest {
  protected:
    void SetUp() override {
        // Comes first so that nothing the base sets can replace the resolution and canvas made
        // below.
        EngineTest::SetUp();
        Screen::SetResolution(1000, 2000);
        canvas_ = GameObject::Create("Canvas")->AddComponent<Canvas>();
        canvas_->scaleMode = CanvasScaleMode::ConstantPixelSize;
        canvas_->gameObject()->AddComponent<RectTransform>();
    }
    void TearDown() override {
        EngineTest::TearDown();
        // The resolution is static and outlives the test, so it is set again for whatever runs
        // next.
        Screen::SetResolution(1080, 1920);
    }

    // A child rectangle pinned by its anchors.
    static RectTransform* Box(const char* name, Transform* parent, Vector2 anchorMin,
                              Vector2 anchorMax, Vector2 pivot, Vector2 position, Vector2 size) {
        auto* rt = GameObject::Create(name, parent)->AddComponent<RectTransform>();
        rt->anchorMin = anchorMin;
        rt->anchorMax = anchorMax;
        rt->pivot = pivot;
        rt->anchoredPosition = position;
        rt->sizeDelta = size;
        return rt;
    }
    // A box centred in `parent` at `position`.
    static RectTransform* Centred(const char* name, Transform* parent, Vector2 position,
                                  Vector2 size) {
        // Both anchors meet at one point, so the size stays the same whatever the size of the
        // parent.
        return Box(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    }
    Transform* root() const { return canvas_->transform(); }

    Canvas* canvas_ = nullptr;
};

}  // namespace engine::test
