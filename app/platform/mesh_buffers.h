#pragma once

#include <map>
#include <memory>
#include <vector>

#include "app/platform/gl_api.h"

namespace engine {
class Mesh;
}

namespace cupslide {

// One mesh on the GPU: interleaved positions and normals, and one index range per sub-mesh.
// A closed mesh is only ever seen from outside, so its back faces need not be drawn.
struct GpuMesh {
    GLuint vao = 0, vbo = 0, ebo = 0;
    bool closed = false;
    struct Range {
        GLsizei count;
        std::size_t offset;  // bytes into the index buffer
    };
    std::vector<Range> subMeshes;
};

// The GPU copies of the meshes drawn, made on first use. A mesh whose asset is gone (a
// generated mesh of a destroyed object) loses its copy at the next Sweep.
// Whether the mesh is one of the built-in solids seen from outside only: the cube, sphere,
// capsule and cylinder, and the cup, which is seen from above.
bool ClosedMesh(const engine::Mesh& mesh);

class MeshBuffers {
  public:
    MeshBuffers() = default;
    ~MeshBuffers();
    MeshBuffers(const MeshBuffers&) = delete;
    MeshBuffers& operator=(const MeshBuffers&) = delete;

    const GpuMesh& Get(const std::shared_ptr<engine::Mesh>& mesh);
    void Sweep();

  private:
    struct Entry {
        std::weak_ptr<engine::Mesh> mesh;
        GpuMesh gpu;
    };
    static GpuMesh Upload(const engine::Mesh& mesh);
    static void Free(GpuMesh& gpu);
    std::map<const engine::Mesh*, Entry> entries_;
};

}  // namespace cupslide
