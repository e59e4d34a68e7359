#pragma once

#include <epoxy/gl.h>

#include <glm/mat4x4.hpp>

#include "app/platform/gl_program.h"
#include "engine/math/vector3.h"

namespace engine {
class Camera;
}

namespace cupslide {

// The depth of the scene as the directional light sees it, so surfaces the light cannot reach
// are drawn in shade. It covers the ground the main camera sees (the y = 0 plane inside the
// view), a few units above and below.
class ShadowMap {
  public:
    // Needs a current OpenGL 3.3 context; throws std::runtime_error when the shaders or the
    // framebuffer cannot be made.
    ShadowMap();
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // Aims the light's view at what `camera` shows and starts drawing depth: the caller draws
    // every shadow caster after SetModel, then calls End.
    void Begin(const engine::Camera& camera, engine::Vector3 toLight);
    void SetModel(const glm::mat4& model) const;
    void End() const;

    // World to the map's texture space (x, y in 0..1, z the depth to compare).
    const glm::mat4& worldToShadow() const { return worldToShadow_; }
    GLuint texture() const { return depth_; }
    static constexpr int kSize = 2048;

  private:
    GlProgram program_;
    GLuint framebuffer_ = 0, depth_ = 0;
    GLint modelAt_ = -1;
    glm::mat4 lightViewProjection_{1.0f};
    glm::mat4 worldToShadow_{1.0f};
};

}  // namespace cupslide
