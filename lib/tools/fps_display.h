#pragma once

#include "engine/core/component.h"
#include "lib/tools/overlay_label.h"

namespace lib::tuvo {

// Shows the smoothed frame time and rate in yellow at the screen's top left.
class FPSDisplay : public engine::Component {
    ENGINE_COMPONENT(FPSDisplay)
  public:
    // Smoothed frame time in seconds.
    float deltaTime = 0.0f;

    // What it draws this frame: "{ms:0.0} ms ({fps:0.} fps)".
    OverlayLabel Label() const;

  protected:
    void Start() override;
    void Update() override;
};

}  // namespace lib::tuvo
