#pragma once

#include "app/cupslide/frame_driver.h"
#include "app/cupslide/play_session.h"

namespace cupslide {

// Steps the game without a window: fixed frames of 1/60 s on a screen of the window's size,
// as many as --frames says (60 when it says nothing). Gives the exit code.
int RunHeadless(const ProgramOptions& options, FrameDriver& driver, PlaySession& session);

}  // namespace cupslide
