#include "app/platform/ui_renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/rect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace cupslide {
namespace {

// The largest corner radius of an image, in canvas units.
constexpr float kMaxRadius = 36.0f;

const char* kVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
uniform vec2 uScreen;
out vec2 vUv;
void main() {
    vUv = aUv;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Both stages get their first lines from GlProgram (GLSL 3.30 core or ES 3.00).
// Mode 0: a plain colour block with rounded corners (uRect, uRadius in pixels).
// Mode 1: a texture (text) tinted by the colour. Mode 2: a plain colour, no rounding.
const char* kFragment = R"(
in vec2 vUv;
uniform vec4 uColor;
uniform int uMode;
uniform vec4 uRect;
uniform float uRadius;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    if (uMode == 1) {
        fragColor = vec4(uColor.rgb, uColor.a * texture(uTexture, vUv).a);
        return;
    }
    float alpha = uColor.a;
    if (uMode == 0 && uRadius > 0.0) {
        vec2 halfSize = uRect.zw * 0.5;
        vec2 p = abs(gl_FragCoord.xy - (uRect.xy + halfSize)) - (halfSize - vec2(uRadius));
        float d = length(max(p, 0.0)) + min(max(p.x, p.y), 0.0) - uRadius;
        alpha *= clamp(0.5 - d, 0.0, 1.0);
    }
    fragColor = vec4(uColor.rgb, alpha);
}
)";

std::vector<engine::Canvas*> RootCanvases() {
    std::vector<engine::Canvas*> roots;
    for (engine::GameObject* root : engine::Engine::scene().GetRootGameObjects())
        for (engine::Canvas* canvas : root->GetComponentsInChildren<engine::Canvas>()) {
            const engine::Transform* parent = canvas->transform()->parent();
            if (canvas->enabled() && (!parent || !parent->GetComponent<engine::RectTransform>()))
                roots.push_back(canvas);
        }
    std::stable_sort(roots.begin(), roots.end(),
                     [](const engine::Canvas* a, const engine::Canvas* b) {
                         return a->sortingOrder < b->sortingOrder;
                     });
    return roots;
}

}  // namespace

UiRenderer::UiRenderer() : program_(kVertex, kFragment) {
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vbo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float),
                          reinterpret_cast<const void*>(2 * sizeof(float)));
    glBindVertexArray(0);
}

UiRenderer::~UiRenderer() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void UiRenderer::Draw(int screenWidth, int screenHeight) {
    glViewport(0, 0, screenWidth, screenHeight);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    program_.Use();
    glUniform2f(program_.Uniform("uScreen"), static_cast<float>(screenWidth),
                static_cast<float>(screenHeight));
    glUniform1i(program_.Uniform("uTexture"), 0);
    // Shapes sample no texture, but whatever is bound to unit 0 must suit the sampler (WebGL
    // refuses the draw if a depth texture is left there).
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindVertexArray(vao_);
    const engine::Vector2 screen(static_cast<float>(screenWidth), static_cast<float>(screenHeight));
    screen_ = screen;
    for (engine::Canvas* canvas : RootCanvases()) {
        const float ppu = canvas->PixelsPerUnit(screen);
        for (engine::Graphic* g : canvas->GetComponentsInChildren<engine::Graphic>()) {
            if (!g->enabled() || g->drawnAlpha() <= 0.0f) continue;
            const engine::RectTransform* rt = g->GetComponent<engine::RectTransform>();
            const auto rect = rt ? rt->ScreenRect(screen) : std::nullopt;
            if (!rect || rect->width <= 0.0f || rect->height <= 0.0f) continue;
            // How much the transforms above scale it (a panel growing in), from its laid-out
            // size in canvas units.
            const engine::Rect units = rt->rect();
            const float scale = units.height > 0.0f  ? rect->height / (units.height * ppu)
                                : units.width > 0.0f ? rect->width / (units.width * ppu)
                                                     : 1.0f;
            if (const auto* image = dynamic_cast<const engine::Image*>(g))
                DrawImage(*image, *rect, ppu * scale);
            if (const auto* text = dynamic_cast<const engine::Text*>(g))
                DrawText(*text, *rect, ppu, scale);
        }
    }
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    texts_.Sweep();
}

void UiRenderer::DrawImage(const engine::Image& image, const engine::Rect& r, float pixelsPerUnit) {
    const engine::Color c = image.color;
    glUniform4f(program_.Uniform("uColor"), c.r, c.g, c.b, image.drawnAlpha());
    const bool filled = image.type == engine::ImageType::Filled;
    if (filled && image.fillMethod == engine::FillMethod::Radial360) {
        // A fan from the centre, clockwise from the top, out to the rectangle's edge.
        const float amount = image.fillAmount();
        if (amount <= 0.0f) return;
        const engine::Vector2 mid = r.center();
        const float hw = r.width * 0.5f, hh = r.height * 0.5f;
        const int steps = std::max(2, static_cast<int>(std::ceil(96 * amount)));
        std::vector<float> fan{mid.x, mid.y, 0, 0};
        for (int i = 0; i <= steps; ++i) {
            const float a = amount * engine::Mathf::PI * 2.0f * static_cast<float>(i) / steps;
            const float dx = std::sin(a), dy = std::cos(a);
            const float k = std::min(std::abs(dx) > 1e-6f ? hw / std::abs(dx) : 1e9f,
                                     std::abs(dy) > 1e-6f ? hh / std::abs(dy) : 1e9f);
            fan.insert(fan.end(), {mid.x + dx * k, mid.y + dy * k, 0, 0});
        }
        glUniform1i(program_.Uniform("uMode"), 2);
        Submit(fan.data(), static_cast<int>(fan.size() / 4), GL_TRIANGLE_FAN);
        return;
    }
    engine::Rect shown = r;
    if (filled && image.fillMethod == engine::FillMethod::Horizontal)
        shown.width *= image.fillAmount();
    if (filled && image.fillMethod == engine::FillMethod::Vertical)
        shown.height *= image.fillAmount();
    if (shown.width <= 0.0f || shown.height <= 0.0f) return;
    glUniform1i(program_.Uniform("uMode"), 0);
    glUniform4f(program_.Uniform("uRect"), shown.x, shown.y, shown.width, shown.height);
    // Rounded as the corners of the whole rectangle, so a shrinking fill keeps its shape; at
    // most kMaxRadius canvas units, and square where it covers the screen (a backdrop).
    const bool backdrop =
        r.x <= 0.0f && r.y <= 0.0f && r.xMax() >= screen_.x && r.yMax() >= screen_.y;
    const float radius =
        backdrop ? 0.0f
                 : std::min(std::min({r.width, r.height, shown.width * 2.0f, shown.height * 2.0f}) *
                                0.22f,
                            kMaxRadius * pixelsPerUnit);
    glUniform1f(program_.Uniform("uRadius"), radius);
    const float x0 = shown.x, y0 = shown.y, x1 = shown.xMax(), y1 = shown.yMax();
    const float quad[] = {x0, y0, 0, 0, x1, y0, 0, 0, x1, y1, 0, 0,
                          x0, y0, 0, 0, x1, y1, 0, 0, x0, y1, 0, 0};
    Submit(quad, 6, GL_TRIANGLES);
}

void UiRenderer::DrawText(const engine::Text& text, const engine::Rect& r, float pixelsPerUnit,
                          float scale) {
    // Rendered at the label's own size and drawn scaled, so a panel growing in does not render
    // its labels anew at every size it passes through.
    const int px = static_cast<int>(std::lround(text.fontSize * pixelsPerUnit));
    const float h = engine::HorizontalFraction(text.alignment);
    const int align = h < 0.25f ? 0 : h < 0.75f ? 1 : 2;
    const int wrap = static_cast<int>(r.width / (scale > 0.0f ? scale : 1.0f));
    const TextTexture* tex = texts_.Get(text.text, text.font, px, wrap, align);
    if (!tex) return;
    const float w = tex->width * scale, th = tex->height * scale;
    float x0 = r.x + (r.width - w) * h;
    float y1 = r.yMax() - (r.height - th) * engine::VerticalFractionFromTop(text.alignment);
    // Pixel-aligned at its own size, so the glyphs stay crisp.
    if (std::abs(scale - 1.0f) < 1e-3f) x0 = std::round(x0), y1 = std::round(y1);
    const float y0 = y1 - th, x1 = x0 + w;
    const engine::Color c = text.color;
    glUniform4f(program_.Uniform("uColor"), c.r, c.g, c.b, text.drawnAlpha());
    glUniform1i(program_.Uniform("uMode"), 1);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, tex->id);
    // The texture's first row is the text's top line.
    const float quad[] = {x0, y0, 0, 1, x1, y0, 1, 1, x1, y1, 1, 0,
                          x0, y0, 0, 1, x1, y1, 1, 0, x0, y1, 0, 0};
    Submit(quad, 6, GL_TRIANGLES);
}

void UiRenderer::Submit(const float* vertices, int count, GLenum mode) {
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * 4 * sizeof(float)), vertices,
                 GL_STREAM_DRAW);
    glDrawArrays(mode, 0, count);
}

}  // namespace cupslide
