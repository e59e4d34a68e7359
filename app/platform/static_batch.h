#pragma once

#include <cstdint>
#include <vector>

#include "app/platform/gl_api.h"
#include "engine/math/bounds.h"

namespace engine {
class Renderer;
}

namespace cupslide {

// Still opaque renderers merged into one mesh in world space, every vertex in its renderer's
// material colour, so that the whole still board is one draw call. Faces nobody can see are
// left out: box faces inside another box (a seam inside an edge, the touching ends of two rim
// pieces, a tile's side against the rim) and faces turned straight down below the eye (the
// scene is seen and lit from above, so they show nothing and cast no shadow).
class StaticBatch {
  public:
    StaticBatch();
    ~StaticBatch();
    StaticBatch(const StaticBatch&) = delete;
    StaticBatch& operator=(const StaticBatch&) = delete;

    // Merges `renderers` (each with a mesh) anew.
    void Build(const std::vector<engine::Renderer*>& renderers);
    // How far above the lowest point a face turned down is still left out.
    static constexpr float kUnderside = 0.3f;
    // Draws the batch with the program in use; vertex attributes 0 (position), 1 (normal) and
    // 6 (colour) come from the batch, and 2–5 (the model matrix) are set to identity.
    void Draw() const;

    int triangles() const { return static_cast<int>(indexCount_ / 3); }
    bool empty() const { return indexCount_ == 0; }
    // World box around everything merged.
    const engine::Bounds& bounds() const { return bounds_; }

    struct Vertex {
        float position[3];
        float normal[3];
        std::uint8_t color[4];
    };

  private:
    GLuint vao_ = 0, vbo_ = 0, ebo_ = 0;
    GLsizei indexCount_ = 0;
    engine::Bounds bounds_{};
};

}  // namespace cupslide
