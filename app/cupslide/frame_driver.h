#pragma once

#include <optional>

#include "app/cupslide/autoplay.h"
#include "app/cupslide/pointer_script.h"
#include "app/cupslide/program_options.h"

namespace cupslide {

class PlaySession;

// What drives a run besides the player: the pointer events of a script or of autoplay, and
// when the run is over.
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
    // Whether the run is over once `framesRun` frames have run: --frames says so when given;
    // else a script ends a little after its last event; else a run nobody watches ends after
    // a second, and a watched one goes on until the player leaves.
    bool Done(long long framesRun, bool watched) const {
        if (frames_) return framesRun >= *frames_;
        if (script_) return framesRun >= script_->lastFrame() + kAfterScript;
        return !watched && framesRun >= kUnwatchedFrames;
    }

  private:
    // Frames a script run goes on after its last event, so the last drop settles.
    static constexpr long long kAfterScript = 20;
    static constexpr long long kUnwatchedFrames = 60;

    std::optional<long long> frames_;
    std::optional<PointerScript> script_;
    std::optional<Autoplay> autoplay_;
};

}  // namespace cupslide
