#pragma once

#include "app/cupslide/frame_driver.h"
#include "app/cupslide/play_session.h"

namespace cupslide {

// Opens the window and plays until it is closed (or Escape, or --frames frames have run):
// input from SDL, one engine step on the wall clock, the scene and the UI drawn, at the target
// frame rate. Writes --screenshot from the last frame. Gives the exit code.
int RunWindowed(const ProgramOptions& options, FrameDriver& driver, PlaySession& session);

}  // namespace cupslide
