#pragma once

#include <glm/mat4x4.hpp>
#include <memory>
#include <vector>

#include "app/platform/draw_set.h"
#include "app/platform/gl_program.h"
#include "app/platform/instance_stream.h"
#include "app/platform/mesh_buffers.h"
#include "app/platform/particle_field.h"
#include "app/platform/pixel_rect.h"
#include "app/platform/shadow_map.h"
#include "app/platform/static_batch.h"

namespace cupslide {

// What one frame of the scene cost the GPU: draw calls and triangles, shadow pass included.
struct RenderCounts {
    int drawCalls = 0;
    long long triangles = 0;
};

// Draws the renderers of the engine's draw list through the main camera, each sub-mesh in its
// slot's material colour ("_Color", the renderer's own copy where it has one), lit by the
// scene's first directional light (diffuse and a little specular, with shadows) over a soft
// sky-and-ground ambient; then the particles of the playing effects as small see-through
// blocks. Still renderers are merged into one mesh (StaticBatch); moving ones are drawn as
// instances, one draw call per mesh part; see-through ones last, far to near. The shadow map's
// still layer is drawn again only when the still set changes, its moving layer only in frames
// where something moved. Without a main camera it only clears.
class SceneRenderer {
  public:
    // Needs a current OpenGL 3.3 / ES 3.0 context; throws std::runtime_error when the shaders
    // fail.
    SceneRenderer();
    // Also moves the particles on by the frame's game time.
    void Draw(int screenWidth, int screenHeight);
    const RenderCounts& lastFrame() const { return counts_; }
    // The part of the screen the last frame's scene covered (around its boxes); empty when it
    // drew nothing.
    const PixelRect& covered() const { return covered_; }

  private:
    // Adds the moving renderers in view to the instance stream: opaque ones grouped by mesh,
    // then the see-through ones far to near from `eye`; returns where the see-through runs
    // begin. `opaqueBounds` is set to the box around the opaque ones, `anyOpaque` whether there
    // are any. (Out of view, they cast no shadow either.)
    std::size_t StreamMoving(const glm::mat4& viewProjection, engine::Vector3 eye,
                             engine::Bounds& opaqueBounds, bool& anyOpaque);
    void StreamParticles();

    GlProgram program_;
    MeshBuffers meshes_;
    DrawSet set_;
    StaticBatch batch_;
    InstanceStream stream_;
    ParticleField particles_;
    ShadowMap shadow_;
    bool batchBuilt_ = false;
    bool shadowValid_ = false;
    engine::Vector3 shadowLight_{};
    RenderCounts counts_;
    PixelRect covered_;
};

}  // namespace cupslide
