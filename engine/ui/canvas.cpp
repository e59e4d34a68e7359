/*
 * Works out the pixels per canvas unit from the scale mode and screen size, and makes sure the
 * object has a RectTransform when it wakes.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/core/component_registry.h"
#include "engine/math/mathf.h"
#include "engine/serialize/fields.h"
#include "engine/ui/rect_transform.h"

namespace engine {

float Canvas::PixelsPerUnit(Vector2 screenSize) const {
    if (scaleMode == CanvasScaleMode::ConstantPixelSize) return scaleFactor;
    // The ratios and logarithms below need positive sizes; otherwise the scale falls back to 1.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenSize.x <= 0 ||
        screenSize.y <= 0)
        return 1.0f;
    // A 2160 by 1920 screen with a 1080 by 1920 reference gives logs 1 and 0; a match of 0.5
    // blends them to 0.5, a scale of about 1.41.
    const float logWidth = std::log2(screenSize.x / referenceResolution.x);
    const float logHeight = std::log2(screenSize.y / referenceResolution.y);
    return std::exp2(Mathf::Lerp(logWidth, logHeight, matchWidthOrHeight));
}

void Canvas::Awake() {
    if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

void Canvas::Serialize(Fields& f) {
    f("scaleMode", scaleMode);
    f("scaleFactor", scaleFactor);
    f("referenceResolution", referenceResolution);
    f("matchWidthOrHeight", matchWidthOrHeight);
    f("sortingOrder", sortingOrder);
}

}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::Canvas, "engine.Canvas", "engine")
