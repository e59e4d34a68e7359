#pragma once

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/tween/fadeable.h"

namespace engine {

// Something a canvas draws in its object's RectTransform: images and text labels. It has a
// colour (whose alpha fade tweens drive) and, when it is a raycast target, catches the pointer
// for the UI event system, so that what lies under it is not hit.
class Graphic : public Component, public IFadeable {
  public:
    Color color = Color::white();
    bool raycastTarget = true;

    float alpha() const override { return color.a; }
    void alpha(float value) override { color.a = value; }
    // The opacity it is drawn with: its colour's alpha times that of the canvas groups above.
    float drawnAlpha() const;

    void Serialize(Fields& f) override;
};

}  // namespace engine
