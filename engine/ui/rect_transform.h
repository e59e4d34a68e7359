#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"

namespace engine {

class Canvas;

// The layout rectangle of a user-interface object, next to its Transform. Anchors are
// fractions of the parent's rectangle: a pair of equal anchors pins a point, different ones
// stretch the rectangle with the parent. `anchoredPosition` places the pivot relative to the
// anchors and `sizeDelta` is the size beyond the anchors' span, both in canvas units.
//
// The object's Transform acts on top of the layout: its local position (x, y) moves the
// rectangle by that many parent units and its local scale (x, y) scales it, and everything
// below it, about the pivot; rotation is not shown. So a tween that moves or scales a button's
// transform moves or scales the button on screen.
class RectTransform final : public Component {
    ENGINE_COMPONENT(RectTransform)
  public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{};
    Vector2 sizeDelta{100.0f, 100.0f};

    // The lower-left and upper-right corners relative to the anchors' corners; setting one
    // keeps the other corner in place.
    Vector2 offsetMin() const;
    void offsetMin(Vector2 value);
    Vector2 offsetMax() const;
    void offsetMax(Vector2 value);

    // In canvas units, relative to the pivot (x and y are the lower-left corner's offset).
    // A rectangle not under a canvas takes its parent's size as zero.
    Rect rect() const;

    // The rectangle on the screen in pixels (origin bottom left), for a screen of the Screen's
    // size or of `screenSize`. Nothing when the object is not under a canvas: every ancestor
    // up to an object with a Canvas must have a RectTransform.
    std::optional<Rect> ScreenRect() const;
    std::optional<Rect> ScreenRect(Vector2 screenSize) const;
    // The same rectangle as the layout alone places it: without what the transforms' local
    // positions and scales (a screen's tweens) add, here and above.
    std::optional<Rect> LayoutRect(Vector2 screenSize) const;
    // The root canvas this rectangle is laid out in, or null.
    Canvas* rootCanvas() const;

    void Serialize(Fields& f) override;

  private:
    struct Placement {
        Rect pixels;
        Vector2 pixelsPerUnit;
    };
    std::optional<Placement> Place(Vector2 screenSize, bool withTransforms) const;
    const RectTransform* parentRect() const;
};

}  // namespace engine
