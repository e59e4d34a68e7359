/*
 * Turns anchors, pivot, position and size into rectangles by walking up the parents. rect() works
 * in canvas units and leaves the transforms out. Place works in screen pixels: it recurses to the
 * root, then carries each level's rectangle and pixels per unit back down; ScreenRect and
 * LayoutRect are that walk with and without local positions and scales. Nothing is cached, so a
 * call reads the current fields of the whole parent chain.
 */
#include "engine/ui/rect_transform.h"

#include "engine/camera/screen.h"
#include "engine/core/component_registry.h"
#include "engine/core/transform.h"
#include "engine/serialize/fields.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

Vector2 Lerp2(Vector2 a, Vector2 b, Vector2 t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}

}  // namespace

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition - Vector2::Scale(sizeDelta, pivot);
}

void RectTransform::offsetMin(Vector2 value) {
    // The shift is taken before either field changes, as offsetMin() depends on both. With pivot
    // 0.5, width 100 and position 0, moving offsetMin.x from -50 to -30 gives shift 20, width 80
    // and position 10, so the right edge stays at 50.
    const Vector2 shift = value - offsetMin();
    sizeDelta -= shift;
    anchoredPosition += Vector2::Scale(shift, Vector2::one() - pivot);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition + Vector2::Scale(sizeDelta, Vector2::one() - pivot);
}

void RectTransform::offsetMax(Vector2 value) {
    const Vector2 shift = value - offsetMax();
    sizeDelta += shift;
    anchoredPosition += Vector2::Scale(shift, pivot);
}

const RectTransform* RectTransform::parentRect() const {
    const Transform* parent = transform()->parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::rootCanvas() const {
    const RectTransform* r = this;
    // Climbs until a parent has no RectTransform, so a Canvas lower in the chain is passed over.
    for (const RectTransform* up = parentRect(); up; up = up->parentRect()) r = up;
    return r->GetComponent<Canvas>();
}

Rect RectTransform::rect() const {
    Vector2 parentSize{};
    if (const RectTransform* parent = parentRect()) {
        parentSize = parent->rect().size();
    } else if (const Canvas* canvas = GetComponent<Canvas>()) {
        // A root canvas ignores its own anchors and sizeDelta: 1080 pixels at 2 per unit make it
        // 540 wide.
        const Vector2 screen(static_cast<float>(Screen::width()),
                             static_cast<float>(Screen::height()));
        const float ppu = canvas->PixelsPerUnit(screen);
        return Rect(-Vector2::Scale(screen / ppu, pivot), screen / ppu);
    }
    // Anchors 0 and 1 in a parent 400 wide with sizeDelta -20 give 380; equal anchors leave
    // sizeDelta alone.
    const Vector2 size = Vector2::Scale(anchorMax - anchorMin, parentSize) + sizeDelta;
    return Rect(-Vector2::Scale(size, pivot), size);
}

std::optional<RectTransform::Placement> RectTransform::Place(Vector2 screenSize,
                                                             bool withTransforms) const {
    const RectTransform* parent = parentRect();
    if (!parent) {
        const Canvas* canvas = GetComponent<Canvas>();
        if (!canvas) return std::nullopt;
        const float ppu = canvas->PixelsPerUnit(screenSize);
        return Placement{Rect(Vector2::zero(), screenSize), {ppu, ppu}};
    }
    const auto outer = parent->Place(screenSize, withTransforms);
    if (!outer) return std::nullopt;
    const Vector2 parentMin = outer->pixels.position();
    const Vector2 parentSize = outer->pixels.size();
    const Vector2 k = outer->pixelsPerUnit;
    const Vector3 local = withTransforms ? transform()->localPosition() : Vector3();
    const Vector3 scale3 = withTransforms ? transform()->localScale() : Vector3(1.0f, 1.0f, 1.0f);
    const Vector2 scale(scale3.x, scale3.y);

    const Vector2 anchorLow = parentMin + Vector2::Scale(anchorMin, parentSize);
    const Vector2 anchorHigh = parentMin + Vector2::Scale(anchorMax, parentSize);
    // The position offsets are in parent units, so they take the parent's k and not this object's
    // own scale.
    const Vector2 pivotAt =
        Lerp2(anchorLow, anchorHigh, pivot) + Vector2::Scale(anchoredPosition + local.xy(), k);
    const Vector2 size =
        Vector2::Scale(anchorHigh - anchorLow + Vector2::Scale(sizeDelta, k), scale);
    // The scaled k is what the children are laid out with: 2 pixels per unit under a scale of 1.5
    // become 3.
    return Placement{Rect(pivotAt - Vector2::Scale(size, pivot), size), Vector2::Scale(k, scale)};
}

std::optional<Rect> RectTransform::ScreenRect() const {
    return ScreenRect({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
}

std::optional<Rect> RectTransform::ScreenRect(Vector2 screenSize) const {
    const auto placed = Place(screenSize, true);
    if (!placed) return std::nullopt;
    return placed->pixels;
}

std::optional<Rect> RectTransform::LayoutRect(Vector2 screenSize) const {
    const auto placed = Place(screenSize, false);
    if (!placed) return std::nullopt;
    return placed->pixels;
}

void RectTransform::Serialize(Fields& f) {
    f("anchorMin", anchorMin);
    f("anchorMax", anchorMax);
    f("pivot", pivot);
    f("anchoredPosition", anchoredPosition);
    f("sizeDelta", sizeDelta);
}

}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::RectTransform, "engine.RectTransform", "engine")
