#pragma once

#include <memory>
#include <vector>

#include "app/platform/gl_program.h"
#include "app/platform/mesh_buffers.h"
#include "app/platform/particle_field.h"
#include "app/platform/shadow_map.h"

namespace engine {
class Camera;
class Renderer;
}  // namespace engine

namespace cupslide {

// Draws every enabled renderer of an active object in the running scene through the main
// camera, each sub-mesh in its slot's material colour ("_Color", the renderer's own copy where
// it has one), lit by the scene's first directional light (diffuse and a little specular, with
// shadows) over a soft sky-and-ground ambient; then the particles of the playing effects as small
// see-through blocks. Without a main camera it only clears the screen.
class SceneRenderer {
  public:
    // Needs a current OpenGL 3.3 context; throws std::runtime_error when the shaders fail.
    SceneRenderer();
    // Also moves the particles on by the frame's game time.
    void Draw(int screenWidth, int screenHeight);

  private:
    struct DrawItem {
        engine::Renderer* renderer;
        float distance;  // from the eye, for the see-through ones
        bool transparent;
    };
    // The depth of every opaque renderer as the light sees it.
    void DrawShadows(const engine::Camera& camera, engine::Vector3 toLight,
                     const std::vector<DrawItem>& items);
    void DrawParticles();

    GlProgram program_;

    MeshBuffers meshes_;
    ParticleField particles_;
    ShadowMap shadow_;
};

}  // namespace cupslide
