#pragma once

#include <epoxy/gl.h>

#include <glm/mat4x4.hpp>

#include "app/platform/gl_program.h"
#include "engine/math/bounds.h"
#include "engine/math/vector3.h"

namespace cupslide {

// The depth of the scene as the directional light sees it, so surfaces the light cannot reach
// are drawn in shade. It is fitted to a box (the board and what stands on it) and kept until
// the scene or the light changes: drawing it is the caller's choice, reading it is one filtered
// lookup a pixel, whose blur across a texel gives the shadows their soft edge.
class ShadowMap {
  public:
    // Needs a current OpenGL 3.3 / ES 3.0 context; throws std::runtime_error when the shaders
    // or the framebuffer cannot be made.
    ShadowMap();
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // Aims the light's view at `casters` and starts drawing depth with the map's program in
    // use (model matrix in attributes 2–5); the caller draws every shadow caster, then End.
    void Begin(const engine::Bounds& casters, engine::Vector3 toLight);
    void End() const;

    // World to the map's texture space (x, y in 0..1, z the depth to compare).
    const glm::mat4& worldToShadow() const { return worldToShadow_; }
    GLuint texture() const { return depth_; }
    // About four texels to a board cell, across a 12-cell board.
    static constexpr int kSize = 512;

  private:
    GlProgram program_;
    GLuint framebuffer_ = 0, depth_ = 0;
    GLint previous_ = 0;  // the framebuffer drawn into before Begin, bound again by End
    glm::mat4 worldToShadow_{1.0f};
};

}  // namespace cupslide
