#pragma once

#include "app/cupslide/pointer_script.h"

namespace engine {
class GameObject;
}

namespace cupslide {

class PlaySession;

// Plays the level by itself through simulated pointer drags: once the level has settled it
// reads the board and the blocks from the scene, finds the first drop of a shortest way to
// clear it (game/solver), presses on that block, walks it there a fifth of a cell per frame
// and lets go; then it looks again. A cleared level is tapped away for the next one. A level
// it cannot clear is left alone after one log line.
class Autoplay {
  public:
    // Feeds the events planned for `frame`, planning the next drop first when none is under way.
    void BeforeFrame(long long frame, const PlaySession& session);

  private:
    void Plan(long long frame, const PlaySession& session);

    PointerScript queue_;
    long long idleFrom_ = 0;  // no planned event is left from this frame on
    const engine::GameObject* level_ = nullptr;
    bool givenUp_ = false;
};

}  // namespace cupslide
