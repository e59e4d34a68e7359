#pragma once

#include <glm/mat4x4.hpp>

#include "app/platform/gl_api.h"
#include "app/platform/gl_program.h"
#include "engine/math/bounds.h"
#include "engine/math/vector3.h"

namespace cupslide {

// The depth of the scene as the directional light sees it, so surfaces the light cannot reach
// are drawn in shade. Reading it is one filtered lookup a pixel, whose blend across a texel
// gives the shadows their soft edge.
//
// It is kept in two layers, so that a frame in which one block moves does not draw the whole
// board again: the still casters' depth, drawn only when they or the light change, and the
// frame's, which starts as a copy of the still one and adds the moving casters. Both are
// fitted to the still casters' box (with room above for what is lifted).
class ShadowMap {
  public:
    // Needs a current OpenGL 3.3 / ES 3.0 context; throws std::runtime_error when the shaders
    // or the framebuffers cannot be made.
    ShadowMap();
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // Aims the light's view at `casters` and starts drawing the still layer with the map's
    // program in use (model matrix in attributes 2–5); the caller draws the still casters,
    // then End.
    void BeginStill(const engine::Bounds& casters, engine::Vector3 toLight);
    // Starts the frame's layer from the still one; the caller draws the moving casters, then
    // End. Without it the still layer is what the scene reads.
    void BeginMoving();
    void End() const;
    // The scene reads the still layer alone (nothing moves).
    void UseStill() { withMoving_ = false; }

    // World to the map's texture space (x, y in 0..1, z the depth to compare).
    const glm::mat4& worldToShadow() const { return worldToShadow_; }
    GLuint texture() const { return withMoving_ ? layers_[1].depth : layers_[0].depth; }
    // About four texels to a board cell, across a 12-cell board.
    static constexpr int kSize = 512;

  private:
    struct Layer {
        GLuint framebuffer = 0, depth = 0;
    };
    void Bind(const Layer& layer);
    void Free();

    GlProgram program_;
    Layer layers_[2];  // still, frame
    bool withMoving_ = false;
    GLint previous_ = 0;  // the framebuffer drawn into before Begin, bound again by End
    glm::mat4 lightViewProjection_{1.0f};
    glm::mat4 worldToShadow_{1.0f};
};

}  // namespace cupslide
