#include "app/platform/shadow_map.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>

#include "engine/camera/camera.h"
#include "engine/core/transform.h"

namespace cupslide {
namespace {

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uLightViewProjection;
uniform mat4 uModel;
void main() { gl_Position = uLightViewProjection * uModel * vec4(aPosition, 1.0); }
)";

const char* kFragment = R"(#version 330 core
void main() {}
)";

// Room above and below the ground that casters and receivers may take.
constexpr float kAbove = 6.0f, kBelow = 2.0f;

// Where the ray through the screen point meets the ground (y = 0), or, for a ray that never
// comes down, the point `fallback` units along it.
engine::Vector3 OnGround(const engine::Camera& camera, float x, float y, float fallback) {
    const engine::Ray ray = camera.ScreenPointToRay({x, y, 0.0f});
    if (ray.direction.y < -1e-4f) {
        const float t = -ray.origin.y / ray.direction.y;
        if (t > 0.0f && t < fallback) return ray.origin + ray.direction * t;
    }
    return ray.origin + ray.direction * fallback;
}

}  // namespace

ShadowMap::ShadowMap() : program_(kVertex, kFragment) {
    glGenTextures(1, &depth_);
    glBindTexture(GL_TEXTURE_2D, depth_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kSize, kSize, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
    const float lit[] = {1.0f, 1.0f, 1.0f, 1.0f};  // outside the map nothing is in shade
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, lit);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteTextures(1, &depth_);
        throw std::runtime_error("the shadow map's framebuffer cannot be made");
    }
    modelAt_ = program_.Uniform("uModel");
}

ShadowMap::~ShadowMap() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &depth_);
}

void ShadowMap::Begin(const engine::Camera& camera, engine::Vector3 toLight) {
    // The ground the camera shows: its four screen corners brought down to y = 0.
    const engine::Rect view = camera.pixelRect();
    const float reach = std::min(camera.farClipPlane(), 200.0f);
    engine::Vector3 corners[4] = {OnGround(camera, view.x, view.y, reach),
                                  OnGround(camera, view.xMax(), view.y, reach),
                                  OnGround(camera, view.x, view.yMax(), reach),
                                  OnGround(camera, view.xMax(), view.yMax(), reach)};
    engine::Vector3 centre = (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
    float radius = 0.0f;
    for (const auto& c : corners) radius = std::max(radius, engine::Vector3::Distance(c, centre));
    radius = std::sqrt(radius * radius + kAbove * kAbove);

    const glm::vec3 at(centre.x, centre.y, centre.z);
    const glm::vec3 l = glm::normalize(glm::vec3(toLight.x, toLight.y, toLight.z));
    const glm::vec3 up = std::abs(l.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    const glm::mat4 lightView = glm::lookAt(at + l * (radius + kBelow), at, up);
    const glm::mat4 lightProjection =
        glm::ortho(-radius, radius, -radius, radius, 0.0f, 2.0f * radius + 2.0f * kBelow);
    lightViewProjection_ = lightProjection * lightView;
    const glm::mat4 toTexture = glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) *
                                glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
    worldToShadow_ = toTexture * lightViewProjection_;

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, kSize, kSize);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);
    program_.Use();
    glUniformMatrix4fv(program_.Uniform("uLightViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(lightViewProjection_));
}

void ShadowMap::SetModel(const glm::mat4& model) const {
    glUniformMatrix4fv(modelAt_, 1, GL_FALSE, glm::value_ptr(model));
}

void ShadowMap::End() const {
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace cupslide
