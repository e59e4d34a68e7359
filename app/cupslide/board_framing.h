#pragma once

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace cupslide {

// Moves `camera` (keeping its rotation) so that the level's board fits the screen below the
// in-game screen's top bar, whatever the screen's aspect, with room around it for the cups
// that leave through the gates on its rim and, beyond its far side, for the customers'
// counter.
void FrameBoard(engine::Camera& camera, const engine::GameObject& level);

// Frames the main camera on the level whenever a different level is on screen or the screen
// changes size.
class BoardFraming {
  public:
    // `level` is the root of the level on screen (none: nothing to frame).
    void Follow(const engine::GameObject* level);

  private:
    int levelId_ = 0;  // instance ids are never reused, so a new level is never taken for the old
    int width_ = 0, height_ = 0;
};

}  // namespace cupslide
