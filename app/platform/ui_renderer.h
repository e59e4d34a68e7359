#pragma once

#include "app/platform/gl_program.h"
#include "app/platform/text_textures.h"
#include "engine/math/vector2.h"

namespace engine {
class Image;
class Text;
struct Rect;
}  // namespace engine

namespace cupslide {

// Draws the user interface over the scene: every root canvas by sorting order, and in each its
// active images and text labels in hierarchy order (children over parents). Images are
// coloured blocks with softly rounded corners, filled ones cut to their fill amount; text is
// rendered with SDL2_ttf in the label's colour, size and alignment. Colours keep their alpha
// (fades) and the transforms' scale shows (panels growing in and out).
class UiRenderer {
  public:
    // Needs a current OpenGL 3.3 context; throws std::runtime_error when the shaders fail.
    UiRenderer();
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    void Draw(int screenWidth, int screenHeight);

  private:
    void DrawImage(const engine::Image& image, const engine::Rect& r, float pixelsPerUnit);
    // `scale`: how much the transforms above the label scale it.
    void DrawText(const engine::Text& text, const engine::Rect& r, float pixelsPerUnit,
                  float scale);
    // Triangles of (x, y, u, v) in pixels.
    void Submit(const float* vertices, int count, GLenum mode);

    GlProgram program_;
    TextTextures texts_;
    GLuint vao_ = 0, vbo_ = 0;
    engine::Vector2 screen_{};
};

}  // namespace cupslide
