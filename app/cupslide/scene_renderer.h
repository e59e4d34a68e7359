#pragma once

#include <memory>

#include "app/cupslide/gl_program.h"
#include "app/cupslide/mesh_buffers.h"
#include "app/cupslide/particle_field.h"

namespace cupslide {

// Draws every enabled renderer of an active object in the running scene through the main
// camera, each sub-mesh in its slot's material colour ("_Color", the renderer's own copy where
// it has one), lit by the scene's first directional light (diffuse and a little specular) over
// a soft sky-and-ground ambient; then the particles of the playing effects as small see-through
// blocks. Without a main camera it only clears the screen.
class SceneRenderer {
  public:
    // Needs a current OpenGL 3.3 context; throws std::runtime_error when the shaders fail.
    SceneRenderer();
    // Also moves the particles on by the frame's game time.
    void Draw(int screenWidth, int screenHeight);

  private:
    GlProgram program_;
    void DrawParticles();

    MeshBuffers meshes_;
    ParticleField particles_;
};

}  // namespace cupslide
