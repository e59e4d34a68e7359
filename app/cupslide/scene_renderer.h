#pragma once

#include <memory>

#include "app/cupslide/gl_program.h"
#include "app/cupslide/mesh_buffers.h"

namespace cupslide {

// Draws every enabled renderer of an active object in the running scene through the main
// camera, each sub-mesh in its slot's material colour ("_Color", the renderer's own copy where
// it has one), lit by the scene's first directional light (diffuse and a little specular) over
// a soft sky-and-ground ambient. Without a main camera it only clears the screen.
class SceneRenderer {
  public:
    // Needs a current OpenGL 3.3 context; throws std::runtime_error when the shaders fail.
    SceneRenderer();
    void Draw(int screenWidth, int screenHeight);

  private:
    GlProgram program_;
    MeshBuffers meshes_;
};

}  // namespace cupslide
