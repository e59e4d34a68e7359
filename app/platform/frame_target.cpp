/*
 * Prepares the surface a frame is drawn on and smooths its edges in one of two ways, set by mode_.
 * Each frame calls Begin, SceneDrawn and End in that order: Begin remakes the buffers if the size
 * changed and binds the target, SceneDrawn runs the smoothing shader over a copy of the picture,
 * and End resolves the multisampled buffer into the window. In either mode one of the last two
 * returns at once. Every call needs the OpenGL context to be current.
 */
#include "app/platform/frame_target.h"

#include <stdexcept>
#include <string>

#include "engine/core/log.h"

namespace cupslide {
namespace {

// Used for colour and depth alike: a framebuffer whose attachments differ in sample count is
// incomplete.
constexpr int kSamples = 4;

// A triangle covering the viewport, made from the vertex number alone.
const char* kVertex = R"(
out vec2 vUv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Edge smoothing in the manner of FXAA, cut down to five lookups: where the brightness
// changes sharply across a pixel, the pixel is blended with its neighbours along the edge.
// uFrame holds the part of the picture drawn over (uArea: origin and size in its texels).
const char* kFragment = R"(
in vec2 vUv;
uniform sampler2D uFrame;
uniform vec4 uArea;
uniform vec2 uTexel;
out vec4 fragColor;
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main() {
    vec2 uv = (uArea.xy + vUv * uArea.zw) * uTexel;
    vec3 m = texture(uFrame, uv).rgb;
    vec3 nw = texture(uFrame, uv + vec2(-0.5, 0.5) * uTexel).rgb;
    vec3 ne = texture(uFrame, uv + vec2(0.5, 0.5) * uTexel).rgb;
    vec3 sw = texture(uFrame, uv + vec2(-0.5, -0.5) * uTexel).rgb;
    vec3 se = texture(uFrame, uv + vec2(0.5, -0.5) * uTexel).rgb;
    float lnw = Luma(nw), lne = Luma(ne), lsw = Luma(sw), lse = Luma(se), lm = Luma(m);
    float lo = min(lm, min(min(lnw, lne), min(lsw, lse)));
    float hi = max(lm, max(max(lnw, lne), max(lsw, lse)));
    if (hi - lo < max(0.06, hi * 0.12)) { fragColor = vec4(m, 1.0); return; }
    // Along the edge: across the direction the brightness changes in.
    vec2 dir = vec2(-((lnw + lne) - (lsw + lse)), (lnw + lsw) - (lne + lse));
    float reduce = max((lnw + lne + lsw + lse) * 0.03125, 1.0 / 128.0);
    dir = clamp(dir / (min(abs(dir.x), abs(dir.y)) + reduce), vec2(-2.0), vec2(2.0)) * uTexel;
    vec3 a = 0.5 * (texture(uFrame, uv - dir * (1.0 / 6.0)).rgb + texture(uFrame, uv + dir * (1.0 / 6.0)).rgb);
    fragColor = vec4(mix(m, a, 0.85), 1.0);
}
)";

}  // namespace

FrameTarget::FrameTarget(Antialiasing mode) : mode_(mode), smooth_(kVertex, kFragment) {
    // Resolved before anything is made, since Make, Free, SceneDrawn and End all branch on mode_
    // and none of them handles Auto.
    if (mode_ == Antialiasing::Auto)
        mode_ = AntialiasingFor(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    engine::Debug::Log(mode_ == Antialiasing::Multisample
                           ? "cupslide: edges smoothed by 4x multisampling"
                           : "cupslide: edges smoothed by a pass over the picture");
    // Holds no attributes, but a core profile context needs some vertex array bound to draw.
    glGenVertexArrays(1, &emptyVao_);
}

FrameTarget::~FrameTarget() {
    Free();
    glDeleteVertexArrays(1, &emptyVao_);
}

// OpenGL ignores the name 0 in these deletes, so this also works before the first Make and when
// called twice.
void FrameTarget::Free() {
    glDeleteFramebuffers(1, &framebuffer_);
    // Textures and renderbuffers are numbered separately, so color_ must be deleted as the kind
    // Make created for this mode.
    if (mode_ == Antialiasing::Multisample)
        glDeleteRenderbuffers(1, &color_);
    else
        glDeleteTextures(1, &color_);
    glDeleteRenderbuffers(1, &depth_);
    framebuffer_ = color_ = depth_ = 0;
}

void FrameTarget::Make(int width, int height) {
    Free();
    width_ = width;
    height_ = height;
    if (mode_ == Antialiasing::EdgeSmooth) {
        // RGB: a copy from the window's framebuffer may only take channels it has (ES).
        glGenTextures(1, &color_);
        glBindTexture(GL_TEXTURE_2D, color_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, width, height, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
        // The shader's corner lookups fall between texels, where linear filtering returns the mean
        // of four. The default minifying filter would also expect mipmaps, which this texture
        // lacks.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // Lookups just outside the picture repeat its border instead of taking colour from the
        // opposite side.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // framebuffer_ stays 0, which makes Begin bind the window itself.
        return;
    }
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, GL_DEPTH_COMPONENT24, width, height);
    glGenRenderbuffers(1, &color_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    // Asked while the new framebuffer is still bound, as the status is that of the bound one; the
    // window is bound again before a failure is thrown.
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete)
        throw std::runtime_error("the frame's multisampled framebuffer (" + std::to_string(width) +
                                 " x " + std::to_string(height) + ") cannot be made");
}

void FrameTarget::Begin(int width, int height) {
    // A color_ of 0 means nothing has been made yet, which covers the first frame whatever its
    // size.
    if (width != width_ || height != height_ || color_ == 0) Make(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

void FrameTarget::SceneDrawn(const PixelRect& covered) {
    if (mode_ != Antialiasing::EdgeSmooth || covered.width <= 0 || covered.height <= 0) return;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, color_);
    // The shader cannot read the framebuffer it draws into, so it reads this copy. The pixels keep
    // their window position in the texture, which lets uArea use the same numbers as the viewport.
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, covered.x, covered.y, covered.x, covered.y,
                        covered.width, covered.height);
    // Limits the triangle to the covered part. With x 100, width 400 and a window 800 wide, its
    // middle reads texel 100 + 0.5 * 400 = 300, at 0.375 of the texture.
    glViewport(covered.x, covered.y, covered.width, covered.height);
    // The scene's depth must not reject the triangle, and its colour must replace what is there.
    // These three states are still off on return.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    smooth_.Use();
    glUniform1i(smooth_.Uniform("uFrame"), 0);
    glUniform4f(smooth_.Uniform("uArea"), static_cast<float>(covered.x), static_cast<float>(covered.y),
                static_cast<float>(covered.width), static_cast<float>(covered.height));
    glUniform2f(smooth_.Uniform("uTexel"), 1.0f / static_cast<float>(width_),
                1.0f / static_cast<float>(height_));
    glBindVertexArray(emptyVao_);
    // Vertices 0, 1 and 2 land at (-1, -1), (3, -1) and (-1, 3), so one triangle covers the whole
    // viewport and vUv runs from 0 to 1 across it.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    // Back to the full window for what is drawn after the scene.
    glViewport(0, 0, width_, height_);
}

void FrameTarget::End() {
    if (mode_ != Antialiasing::Multisample) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Copying from four samples to one averages them. OpenGL requires both rectangles to have the
    // same size for this.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace cupslide
