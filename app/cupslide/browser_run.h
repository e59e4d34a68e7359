#pragma once

#include <memory>

#include "app/cupslide/frame_driver.h"
#include "app/cupslide/program_options.h"
#include "app/platform/platform.h"

namespace cupslide {

// The web build's host of the frame loop: the browser calls one frame per animation frame,
// which also paces the frames. Does not return; what the frames use stays on the heap for as
// long as the page lives, as main's stack is gone once the loop is handed over. When the run is
// over (--frames) the frames stop and the closing line is logged.
[[noreturn]] void RunInBrowser(const ProgramOptions& options, std::unique_ptr<Platform> platform,
                               std::unique_ptr<FrameDriver> driver);

}  // namespace cupslide
