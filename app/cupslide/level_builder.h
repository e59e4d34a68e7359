#pragma once

#include <string>

#include "app/cupslide/cup_tally.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}

namespace cupslide {

// Builds a level into the running scene, as the game's level controller will once it exists:
// the level text is decrypted and its object list read under a fresh level root, the blocks
// bind to the board 0.2 s later, and the cups are counted for the screen. Building again
// replaces the previous level as a whole.
class LevelBuilder {
  public:
    // False (after an error line) when there is no level text or it holds no board.
    bool Build(int level);

    int level() const { return level_; }
    const CupTally& tally() const { return tally_; }
    // The root every object of the level lives under; none before the first build.
    engine::GameObject* root() const { return root_.get(); }

  private:
    CupTally tally_;
    engine::Ref<engine::GameObject> root_;
    int level_ = 0;
};

}  // namespace cupslide
