#pragma once

#include <optional>

#include "app/cupslide/pointer_script.h"
#include "app/cupslide/program_options.h"
#include "app/cupslide/screen_player.h"

namespace cupslide {

// What drives a run besides the player: the events of a script, or the screen player of
// --autoplay and --idle; and when the run is over.
class FrameDriver {
  public:
    FrameDriver(const ProgramOptions& options, std::optional<PointerScript> script)
        : frames_(options.frames), script_(std::move(script)) {
        if (options.autoplay) player_.emplace(ScreenPlayer::Mode::Autoplay);
        if (options.idle) player_.emplace(ScreenPlayer::Mode::Idle);
    }

    // Feeds the events of the frame about to run (counted from 1).
    void BeforeFrame(long long frame) {
        if (script_) script_->Feed(frame);
        if (player_) player_->BeforeFrame(frame);
    }
    // A run with a script or a screen player steps exactly 1/60 s a frame, so it plays the
    // same every time.
    bool fixedStep() const { return script_.has_value() || player_.has_value(); }
    // Whether the run is over once `framesRun` frames have run. --frames says so when given.
    // Else a script ends a little after its last event; the screen player a little after it
    // has nothing left to do (and, with nobody watching, after the first level it plays);
    // a run nobody watches with nothing to end it lasts a second; a watched one goes on until
    // the player leaves.
    bool Done(long long framesRun, bool watched) const {
        if (frames_) return framesRun >= *frames_;
        if (script_) return framesRun >= script_->lastFrame() + kTail;
        if (player_) {
            auto end = player_->finishedAt();
            if (!watched && !end) end = player_->firstEndAt();
            return end && framesRun >= *end + kTail;
        }
        return !watched && framesRun >= kUnwatchedFrames;
    }
    // 0, or what the screen player says went wrong.
    int exitCode() const { return player_ ? player_->exitCode() : 0; }

  private:
    // Frames a run goes on after its last event, so that what it led to shows.
    static constexpr long long kTail = 30;
    static constexpr long long kUnwatchedFrames = 60;

    std::optional<long long> frames_;
    std::optional<PointerScript> script_;
    std::optional<ScreenPlayer> player_;
};

}  // namespace cupslide
