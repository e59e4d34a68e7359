#pragma once

#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace cupslide {

// A frame-rate label over the game, on a canvas of its own above the screens: the game's
// ShowFps (a box and " 60fps") or the studio's FPSDisplay (the smoothed frame time in yellow).
// Both stand at the screen's top left, so one shows at a time. F3 steps from none to ShowFps
// to FPSDisplay and back to none; the setting "debug.fps" ("ShowFps" or "FPSDisplay") starts
// the game with one.
class FpsOverlay {
  public:
    enum class Shown { None, ShowFps, FPSDisplay };
    static constexpr const char* kSetting = "debug.fps";

    FpsOverlay();
    // Once a frame, after the engine's step: follows the key, and copies what the shown
    // component would draw this frame onto its label.
    void Update();
    Shown shown() const { return root_ ? shown_ : Shown::None; }

  private:
    void Show(Shown which);

    Shown shown_ = Shown::None;
    engine::Ref<engine::GameObject> root_;
};

}  // namespace cupslide
