#pragma once

#include <optional>

#include "app/cupslide/autoplay.h"
#include "app/cupslide/pointer_script.h"
#include "app/cupslide/program_options.h"

namespace cupslide {

class PlaySession;

// What the window and headless loops share: when to stop, and the pointer events of a script
// or of autoplay.
class FrameDriver {
  public:
    FrameDriver(const ProgramOptions& options, std::optional<PointerScript> script)
        : frames_(options.frames), script_(std::move(script)) {
        if (options.autoplay) autoplay_.emplace();
    }

    // Feeds the pointer events of the frame about to run (counted from 1).
    void BeforeFrame(long long frame, const PlaySession& session) {
        if (script_) script_->Feed(frame);
        if (autoplay_) autoplay_->BeforeFrame(frame, session);
    }
    // A scripted or autoplayed run steps exactly 1/60 s a frame, so it plays the same every
    // time.
    bool fixedStep() const { return script_.has_value() || autoplay_.has_value(); }
    bool Done(long long framesRun) const { return frames_ && framesRun >= *frames_; }

  private:
    std::optional<long long> frames_;
    std::optional<PointerScript> script_;
    std::optional<Autoplay> autoplay_;
};

}  // namespace cupslide
