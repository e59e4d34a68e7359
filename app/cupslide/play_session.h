#pragma once

#include "app/cupslide/level_builder.h"

namespace cupslide {

// The level being played and the moves between levels, until the game's own level and
// gameplay controllers take this over: R builds the level again; once every cup is out, a tap
// (or N, or Return) builds the next one, after the last level the first.
class PlaySession {
  public:
    // Builds `level`; false when it cannot be built.
    bool Begin(int level);
    // After each frame: reads the keys and taps above and keeps the heading current. True when
    // a level was built anew (the camera frames it again then).
    bool AfterFrame();

    const LevelBuilder& level() const { return builder_; }

  private:
    bool Rebuild(int level);

    LevelBuilder builder_;
    bool clearedSeen_ = false;
};

}  // namespace cupslide
