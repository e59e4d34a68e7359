#pragma once

#include <array>
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <memory>
#include <vector>

#include "app/platform/gl_api.h"
#include "app/platform/mesh_buffers.h"
#include "engine/math/color.h"

namespace engine {
class Material;
}

namespace cupslide {

// Vertex attributes of the scene's shaders: 0 position, 1 normal (per vertex); 2–5 the columns
// of the model matrix and 6 the colour (per instance, or per vertex in a merged batch).
constexpr GLuint kModelAttribute = 2;
constexpr GLuint kColorAttribute = 6;

// A material slot's main colour, the last slot's for a sub-mesh past the list, magenta for none.
engine::Color MaterialColor(const std::vector<std::shared_ptr<engine::Material>>& materials,
                            int subMesh);
std::array<std::uint8_t, 4> PackedColor(engine::Color c);
// Sets the model matrix attributes, when no array feeds them, to the identity.
void SetIdentityModel();

// The copies of meshes drawn one frame, many per draw call: the caller adds every instance
// (a mesh's sub-mesh, a placement and a colour), grouped as it likes, then draws them.
// Instances of the same sub-mesh added one after the other share one draw call.
class InstanceStream {
  public:
    InstanceStream();
    ~InstanceStream();
    InstanceStream(const InstanceStream&) = delete;
    InstanceStream& operator=(const InstanceStream&) = delete;

    void Clear();
    void Add(const GpuMesh& mesh, int subMesh, const glm::mat4& model, engine::Color color);
    // Sends this frame's instances to the GPU; call once after the last Add.
    void Upload();
    // Draws the runs [first, last) of what was added, with the program in use; returns the
    // draw calls made and adds the triangles drawn to `triangles`.
    int Draw(std::size_t first, std::size_t last, long long& triangles) const;
    std::size_t runs() const { return runs_.size(); }

  private:
    struct Instance {
        float model[16];
        std::uint8_t color[4];
    };
    struct Run {
        const GpuMesh* mesh;
        int subMesh;
        std::size_t first, count;
    };
    GLuint buffer_ = 0;
    std::vector<Instance> instances_;
    std::vector<Run> runs_;
};

}  // namespace cupslide
