/*
 * Shows one of two frame-rate components as ordinary canvas objects. Show builds a root holding
 * the chosen component, a canvas, a box and a text; Update then copies that component's label onto
 * the box and text once per frame. The setting picks the first state and F3 steps on from there.
 */
#include "app/cupslide/fps_overlay.h"

#include <algorithm>
#include <string>

#include "engine/camera/screen.h"
#include "engine/core/input.h"
#include "engine/core/settings.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "lib/tools/fps_display.h"
#include "lib/tools/overlay_label.h"
#include "lib/tools/show_fps.h"

namespace cupslide {
namespace {

constexpr int kSortingOrder = 900;  // above the screens, below an advert

// Places a rectangle given in pixels from the screen's top left, on a canvas of one pixel
// per unit.
void Place(engine::GameObject& go, const engine::Rect& r) {
    auto* rect = go.GetComponent<engine::RectTransform>();
    // Anchors and pivot all sit at the parent's top left corner, where y grows upwards, so a
    // rectangle 10 pixels down gets an anchored y of -10.
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.0f, 1.0f};
    rect->anchoredPosition = {r.x, -r.y};
    rect->sizeDelta = {r.width, r.height};
}

engine::GameObject* Child(engine::GameObject* parent, const char* name) {
    engine::GameObject* go = engine::GameObject::Create(name, parent->transform());
    go->AddComponent<engine::RectTransform>();
    return go;
}

// The root must carry the component that matches shown, as the result of GetComponent is used
// without a check. Show keeps the two in step.
lib::tuvo::OverlayLabel LabelOf(engine::GameObject& root, FpsOverlay::Shown shown) {
    if (shown == FpsOverlay::Shown::ShowFps) return root.GetComponent<ShowFps>()->Label();
    return root.GetComponent<lib::tuvo::FPSDisplay>()->Label();
}

}  // namespace

FpsOverlay::FpsOverlay() {
    // Any value other than the two names leaves the overlay off.
    const std::string wanted = engine::Settings::GetString(kSetting, "");
    if (wanted == "ShowFps") Show(Shown::ShowFps);
    if (wanted == "FPSDisplay") Show(Shown::FPSDisplay);
}

void FpsOverlay::Show(Shown which) {
    // The old root goes before a new one is made, so the two labels never share the corner. For
    // None the work ends with this removal.
    if (engine::GameObject* old = root_.get()) engine::Object::Destroy(old);
    root_.reset();
    shown_ = which;
    if (which == Shown::None) return;
    engine::GameObject* root = engine::GameObject::Create("FpsOverlay");
    if (which == Shown::ShowFps)
        root->AddComponent<ShowFps>();  // keeps its object across scene changes
    else
        root->AddComponent<lib::tuvo::FPSDisplay>();
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->scaleMode = engine::CanvasScaleMode::ConstantPixelSize;
    canvas->sortingOrder = kSortingOrder;
    auto* box = Child(root, "Box")->AddComponent<engine::Image>();
    box->color = {0.0f, 0.0f, 0.0f, 0.45f};
    // Neither the box nor the text takes pointer hits, so presses reach the screens underneath.
    box->raycastTarget = false;
    auto* text = Child(root, "Text")->AddComponent<engine::Text>();
    text->raycastTarget = false;
    root_ = engine::Ref<engine::GameObject>(root);
}

void FpsOverlay::Update() {
    // Read before the label is copied, so a newly chosen overlay is filled in during the same
    // call. It asks shown() rather than shown_, so if the root has gone the cycle starts again at
    // ShowFps.
    if (engine::Input::GetKeyDown(engine::KeyCode::F3))
        Show(shown() == Shown::None      ? Shown::ShowFps
             : shown() == Shown::ShowFps ? Shown::FPSDisplay
                                         : Shown::None);
    engine::GameObject* root = root_.get();
    if (!root) return;
    const lib::tuvo::OverlayLabel label = LabelOf(*root, shown_);
    // The names must match those given in Show, since the children are found by name on every
    // update.
    engine::GameObject* box = root->transform()->Find("Box")->gameObject();
    box->SetActive(label.box);
    Place(*box, label.rect);
    engine::GameObject* textObject = root->transform()->Find("Text")->gameObject();
    // The text runs on past its rectangle, as immediate-mode labels do, rather than wrapping.
    engine::Rect unwrapped = label.rect;
    unwrapped.width = std::max(unwrapped.width, static_cast<float>(engine::Screen::width()));
    // A font size of 20 gives the text at least 30 pixels of height, even if the label's own
    // rectangle is lower.
    unwrapped.height = std::max(unwrapped.height, static_cast<float>(label.fontSize) * 1.5f);
    Place(*textObject, unwrapped);
    auto* text = textObject->GetComponent<engine::Text>();
    text->text = label.text;
    text->fontSize = label.fontSize;
    text->color = label.color;
}

}  // namespace cupslide
