#pragma once

#include <epoxy/gl.h>

#include <map>
#include <memory>
#include <vector>

namespace engine {
class Mesh;
}

namespace cupslide {

// One mesh on the GPU: interleaved positions and normals, and one index range per sub-mesh.
struct GpuMesh {
    GLuint vao = 0, vbo = 0, ebo = 0;
    struct Range {
        GLsizei count;
        std::size_t offset;  // bytes into the index buffer
    };
    std::vector<Range> subMeshes;
};

// The GPU copies of the meshes drawn, made on first use. A mesh whose asset is gone (a
// generated mesh of a destroyed object) loses its copy at the next Sweep.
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
