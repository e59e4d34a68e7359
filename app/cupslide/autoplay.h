#pragma once

#include "app/cupslide/pointer_script.h"

namespace engine {
class GameObject;
}

namespace cupslide {

// Plays a level's board by itself through simulated pointer drags, as a player's finger
// would: it reads the board and the blocks from the scene, finds the first drop of a shortest
// way to clear it (game/solver), presses on that block, walks it there a fifth of a cell per
// frame and lets go; then it looks again. A level it cannot clear is left alone after one log
// line.
class Autoplay {
  public:
    // Feeds the events planned for `frame` on the board of `level` (the level's root, which
    // must stay the same object from one call to the next), planning the next drop first when
    // none is under way.
    void BeforeFrame(long long frame, const engine::GameObject& level);
    // The drops let go so far.
    int drops() const { return drops_; }

  private:
    void Plan(long long frame, const engine::GameObject& level);

    PointerScript queue_;
    long long idleFrom_ = 0;  // no planned event is left from this frame on
    long long releaseAt_ = 0;  // the frame of the planned drop's release
    int drops_ = 0;
    bool givenUp_ = false;
};

}  // namespace cupslide
