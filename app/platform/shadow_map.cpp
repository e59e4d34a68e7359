/*
 * Renders depth from the light into two textures of equal size, one for casters that stay put and
 * one for the current frame. BeginStill fits the light's view and fills the first; BeginMoving
 * copies that depth into the second and reuses the same view, so a still pass must have come
 * before. Each Begin remembers the framebuffer in use and End puts it back, so passes must not be
 * nested. The flag withMoving_ decides which texture the scene reads.
 */
#include "app/platform/shadow_map.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>

namespace cupslide {
namespace {

const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
uniform mat4 uLightViewProjection;
void main() {
    gl_Position = uLightViewProjection * (mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0));
}
)";

// There is no colour to write; the depth test stores each fragment's depth by itself.
const char* kFragment = R"(
void main() {}
)";

// Room around the casters' box, so edges of the map never fall on something drawn, and above
// it for blocks and cups lifted off the board.
constexpr float kMargin = 0.5f;
constexpr float kLift = 1.5f;

}  // namespace

ShadowMap::ShadowMap() : program_(kVertex, kFragment) {
    for (Layer& layer : layers_) {
        glGenTextures(1, &layer.depth);
        glBindTexture(GL_TEXTURE_2D, layer.depth);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kSize, kSize, 0, GL_DEPTH_COMPONENT,
                     GL_UNSIGNED_INT, nullptr);
        // Together with the compare mode below, linear filtering blends the results of
        // neighbouring depth comparisons rather than the depths, which softens the edge.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // Outside the map the shader itself says "in light" (OpenGL ES has no border colour).
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glGenFramebuffers(1, &layer.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, layer.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, layer.depth, 0);
        // The framebuffer has depth and no colour attachment, so drawing and reading colour are
        // both switched off.
        const GLenum none = GL_NONE;
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
        const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (!complete) {
            // A destructor does not run for an object whose constructor throws, so the textures
            // and framebuffers made so far are freed by hand.
            Free();
            throw std::runtime_error("the shadow map's framebuffer cannot be made");
        }
    }
}

ShadowMap::~ShadowMap() {
    Free();
}

// Works on half-made layers too: OpenGL ignores the name 0, and resetting each layer to zeros
// keeps a second call from deleting a name twice.
void ShadowMap::Free() {
    for (Layer& layer : layers_) {
        glDeleteFramebuffers(1, &layer.framebuffer);
        glDeleteTextures(1, &layer.depth);
        layer = {};
    }
}

// The direction must not be zero, as it is normalised before use.
void ShadowMap::BeginStill(const engine::Bounds& casters, engine::Vector3 toLight) {
    const glm::vec3 l = glm::normalize(glm::vec3(toLight.x, toLight.y, toLight.z));
    // lookAt needs an up vector that is not parallel to the view. Within about 8 degrees of
    // straight up or down, z takes over from y.
    const glm::vec3 up = std::abs(l.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    // Raising the centre by half of kLift and growing the half height by the same amount adds room
    // only above. A box from y = -0.5 to 0.5 becomes -1 to 2.5: the margin on both sides and 1.5
    // more on top.
    const glm::vec3 centre(casters.center.x, casters.center.y + kLift * 0.5f, casters.center.z);
    const glm::vec3 e(casters.extents.x + kMargin, casters.extents.y + kLift * 0.5f + kMargin,
                      casters.extents.z + kMargin);
    // The eye sits one unit from the centre, often inside the box. That works because an
    // orthographic near plane may be negative: corners with z from -4 to 2 give near -2 and far 4.
    const glm::mat4 lightView = glm::lookAt(centre + l, centre, up);
    // The box's corners as the light sees them bound its view.
    glm::vec3 lo(1e30f), hi(-1e30f);
    // Each bit of the number picks a side on one axis: corner 5 is +x, -y, +z.
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 p = centre + glm::vec3((corner & 1) ? e.x : -e.x, (corner & 2) ? e.y : -e.y,
                                               (corner & 4) ? e.z : -e.z);
        const glm::vec3 v = glm::vec3(lightView * glm::vec4(p, 1.0f));
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    // The view looks down -z: near and far are the negated z range.
    const glm::mat4 lightProjection = glm::ortho(lo.x, hi.x, lo.y, hi.y, -hi.z, -lo.z);
    lightViewProjection_ = lightProjection * lightView;
    // Scales first, then moves: clip coordinates -1..1 become -0.5..0.5 and then 0..1. The
    // projection is orthographic, so w stays 1 and no division is needed.
    const glm::mat4 toTexture = glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) *
                                glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
    worldToShadow_ = toTexture * lightViewProjection_;
    withMoving_ = false;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous_);
    Bind(layers_[0]);
    glClear(GL_DEPTH_BUFFER_BIT);
}

// The light's view is not fitted again, so a moving caster outside the box BeginStill fitted is
// clipped and casts no shadow. The frame's layer stays the one read until UseStill or the next
// BeginStill.
void ShadowMap::BeginMoving() {
    withMoving_ = true;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous_);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, layers_[0].framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, layers_[1].framebuffer);
    // A depth blit needs matching depth formats and nearest filtering; both layers are made alike
    // by the constructor.
    glBlitFramebuffer(0, 0, kSize, kSize, 0, 0, kSize, kSize, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    // No clear follows, or the copied still depth would be lost.
    Bind(layers_[1]);
}

// Sets all the state a depth pass relies on. The depth mask must be on even for the clear in
// BeginStill, since glClear obeys it.
void ShadowMap::Bind(const Layer& layer) {
    glBindFramebuffer(GL_FRAMEBUFFER, layer.framebuffer);
    glViewport(0, 0, kSize, kSize);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushed back by their slope, the steep faces of walls stand clear of the ground they meet.
    glPolygonOffset(6.0f, 8.0f);
    program_.Use();
    glUniformMatrix4fv(program_.Uniform("uLightViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(lightViewProjection_));
}

// Undoes the polygon offset and the framebuffer only; viewport, depth state and program stay as
// Bind set them, so the next pass sets its own.
void ShadowMap::End() const {
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous_));
}

}  // namespace cupslide
