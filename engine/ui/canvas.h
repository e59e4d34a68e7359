#pragma once

#include "engine/core/component.h"
#include "engine/math/vector2.h"

namespace engine {

enum class CanvasScaleMode {
    ConstantPixelSize = 0,    // one canvas unit is `scaleFactor` pixels
    ScaleWithScreenSize = 1,  // the reference resolution is stretched to the screen
};

// The root of a screen-space user interface: its object's RectTransform is the whole screen, and
// the RectTransforms below it are laid out in canvas units, which the scale turns into pixels.
// Canvases with a higher sorting order are drawn, and hit by the pointer, above the others.
class Canvas final : public Component {
    ENGINE_COMPONENT(Canvas)
  public:
    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    float scaleFactor = 1.0f;
    // The screen size the layout was authored for.
    Vector2 referenceResolution{1080.0f, 1920.0f};
    // 0 fits the reference width to the screen, 1 its height; in between blends the two
    // (logarithmically, so halving one and doubling the other cancel out).
    float matchWidthOrHeight = 0.0f;
    int sortingOrder = 0;

    // Pixels per canvas unit on a screen of `screenSize` pixels.
    float PixelsPerUnit(Vector2 screenSize) const;

    void Serialize(Fields& f) override;

  protected:
    // The canvas's own rectangle is what its children are laid out in; one is added when the
    // object has none.
    void Awake() override;
};

}  // namespace engine
