#pragma once

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace cupslide {

// Moves `camera` (keeping its rotation) so that everything drawn under `level` fits the
// screen below the scene's heading ("Canvas/Heading"), whatever the screen's aspect.
void FrameBoard(engine::Camera& camera, const engine::GameObject& level);

}  // namespace cupslide
