#pragma once

#include <string>

namespace cupslide {

// What the frame loop asks of the machine it runs on, and no more: the input since the last
// frame, the size of what it draws into, drawing and showing a frame, and whether frames follow
// the wall clock. A window (sdl_platform.h) and a run without one (headless_platform.h) are
// both platforms, so the loop takes the same steps over either.
class Platform {
  public:
    virtual ~Platform() = default;

    // Feeds the input that came since the last frame into the engine. False once the player
    // asked to leave (closed the window, pressed Escape).
    virtual bool PollInput() = 0;
    // Pixels of what the game draws into.
    virtual int width() const = 0;
    virtual int height() const = 0;
    // True when someone watches the frames as they come, so each steps the game by the time
    // that really passed and the loop keeps to the target frame rate; false when every frame
    // steps exactly 1/60 s, as fast as the machine allows.
    virtual bool realTime() const = 0;
    // Draws the running scene and its user interface.
    virtual void Draw() = 0;
    // Writes what Draw made to `file` as a PNG; false after an error line.
    virtual bool WriteScreenshot(const std::string& file) = 0;
    // Shows what Draw made.
    virtual void Present() = 0;
};

}  // namespace cupslide
