#pragma once

#include <optional>

#include "app/cupslide/autoplay.h"
#include "app/cupslide/pointer_script.h"
#include "game/ui/ui_state.h"

namespace cupslide {

// Plays through the game's real screens as a player would, by simulated taps on their
// controls: it taps the menu's play control, then either plays every level's board (autoplay)
// or leaves it alone until the clock runs out (idle); on the end screen it taps next. Each
// screen is given time to finish showing before it is tapped. It prints one line per level
// played, as the game ended it: "level 3: won in 41.2 s, 9 drops" or "level 3: lost".
class ScreenPlayer {
  public:
    enum class Mode { Autoplay, Idle };
    explicit ScreenPlayer(Mode mode) : mode_(mode) {}

    // Feeds the taps and drags of the frame about to run (counted from 1).
    void BeforeFrame(long long frame);

    // Levels played to their end so far.
    int levelsEnded() const { return levelsEnded_; }
    // The frame the first level ended, if one has.
    std::optional<long long> firstEndAt() const { return firstEndAt_; }
    // The frame from which there is nothing left for it to do, if it has come: idle once the
    // clock has run out, autoplay once a level is lost or a control it needs is not there.
    std::optional<long long> finishedAt() const { return finishedAt_; }
    // 0 when the run went as meant: idle ran out of time (or was stopped before), autoplay won
    // every level it finished.
    int exitCode() const { return exitCode_; }

  private:
    void LevelEnded(long long frame, bool won);
    // Taps the first control shown that calls one of `methods`; false (after an error line,
    // and the run finished) when there is none.
    bool Tap(long long frame, std::initializer_list<const char*> methods);
    void Finish(long long frame, int exitCode);

    Mode mode_;
    PointerScript taps_;
    UI::UIState screen_ = UI::UIState::None;
    long long settledFrom_ = 0;  // the screen on show may be tapped from this frame on
    int levelId_ = 0;            // instance id of the level controller on screen
    double playFrom_ = -1.0;     // game time its play began; below 0 before
    std::optional<Autoplay> board_;
    int endedId_ = 0;  // the level whose end was reported last
    int levelsEnded_ = 0;
    std::optional<long long> firstEndAt_, finishedAt_;
    int exitCode_ = 0;
};

}  // namespace cupslide
