#pragma once

#include "app/cupslide/board_framing.h"
#include "app/cupslide/frame_clock.h"
#include "app/cupslide/frame_driver.h"
#include "app/cupslide/fps_overlay.h"
#include "app/platform/platform.h"

namespace cupslide {

// The game's one frame loop, over any platform: the input since the last frame, the screen's
// size, the events of a script or of the screen player, one engine step, the front end's keys
// (R replays the level), the camera framed on the level, the frame drawn and shown. It runs one frame per call, so a host that calls it
// from its own loop (a browser's animation frames) runs the game exactly as Run does.
class FrameLoop {
  public:
    FrameLoop(const ProgramOptions& options, Platform& platform, FrameDriver& driver);

    // Runs one frame. False once the run is over (the player left, the game quit, or the
    // frames asked for have run); exitCode() then says how it ended.
    bool RunFrame();
    // Runs frames until the run is over, keeping a watched window to the target frame rate.
    // Gives the exit code: 1 when the screenshot could not be written, else the driver's.
    int Run();
    int exitCode() const { return exitCode_ ? exitCode_ : driver_.exitCode(); }

  private:
    void FollowScreenSize();
    void FrameLevel();

    const ProgramOptions& options_;
    Platform& platform_;
    FrameDriver& driver_;
    BoardFraming framing_;
    FpsOverlay fpsOverlay_;
    FrameClock clock_;
    long long frame_ = 0;
    int exitCode_ = 0;
};

}  // namespace cupslide
