#pragma once

#include "engine/core/component.h"
#include "engine/math/rect.h"
#include "lib/tools/overlay_label.h"

// The game's frame-rate label: the frames counted over each half second, shown in white over
// an empty box at the screen's top left. It lives across scene changes.
class ShowFps : public engine::Component {
    ENGINE_COMPONENT(ShowFps)
  public:
    int screenLongSide = 0;
    engine::Rect boxRect;
    struct Style {
        int fontSize = 0;
        engine::Color textColor = engine::Color::white();
    } style;
    int frameCount = 0;
    float elapsedTime = 0.0f;
    double frameRate = 0.0;

    // What it draws: the box and " {rate}fps" (" 60fps", " 59.6fps").
    lib::tuvo::OverlayLabel Label() const;

  protected:
    void Awake() override;
    void Update() override;

  private:
    void UpdateLayout();
};
