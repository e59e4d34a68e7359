#pragma once

#include <optional>

#include "app/cupslide/pointer_script.h"
#include "app/cupslide/program_options.h"

namespace cupslide {

// What the window and headless loops share: when to stop, and the scripted pointer events.
class FrameDriver {
  public:
    FrameDriver(const ProgramOptions& options, std::optional<PointerScript> script)
        : frames_(options.frames), script_(std::move(script)) {}

    // Feeds the scripted events of the frame about to run (counted from 1).
    void BeforeFrame(long long frame) const {
        if (script_) script_->Feed(frame);
    }
    // A scripted run steps exactly 1/60 s a frame, so it plays the same every time.
    bool fixedStep() const { return script_.has_value(); }
    bool Done(long long framesRun) const { return frames_ && framesRun >= *frames_; }

  private:
    std::optional<long long> frames_;
    std::optional<PointerScript> script_;
};

}  // namespace cupslide
