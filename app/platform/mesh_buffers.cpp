/*
 * Keeps GPU copies of engine meshes, keyed by the mesh's address. Each entry holds a weak pointer
 * beside the copy, so Get and Sweep can tell that a mesh has died without keeping it alive. The
 * reference Get returns points into the map and lasts until its entry is freed, so Sweep belongs
 * before a frame's first Get, not between Get and drawing. Freeing makes GL calls, so the context
 * must still be current when the destructor runs.
 */
#include "app/platform/mesh_buffers.h"

#include "engine/render/mesh.h"

namespace cupslide {

bool ClosedMesh(const engine::Mesh& mesh) {
    // Compares addresses, not shapes: a separately built copy of the cube counts as open.
    for (const char* name : {"Cube", "Sphere", "Capsule", "Cylinder", "Cup"})
        if (&mesh == engine::Mesh::Primitive(name).get()) return true;
    return false;
}

MeshBuffers::~MeshBuffers() {
    for (auto& [key, entry] : entries_) Free(entry.gpu);
}

const GpuMesh& MeshBuffers::Get(const std::shared_ptr<engine::Mesh>& mesh) {
    auto it = entries_.find(mesh.get());
    // The same address may have been reused by a new mesh after the old one died.
    if (it != entries_.end() && it->second.mesh.lock() != mesh) {
        // GpuMesh has no destructor of its own, so the GL objects must be deleted before the entry
        // goes.
        Free(it->second.gpu);
        entries_.erase(it);
        it = entries_.end();
    }
    if (it == entries_.end()) it = entries_.emplace(mesh.get(), Entry{mesh, Upload(*mesh)}).first;
    return it->second.gpu;
}

void MeshBuffers::Sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.mesh.expired()) {
            Free(it->second.gpu);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

GpuMesh MeshBuffers::Upload(const engine::Mesh& mesh) {
    const auto& v = mesh.vertices();
    const auto& n = mesh.normals();
    std::vector<float> interleaved;
    interleaved.reserve(v.size() * 6);
    for (std::size_t i = 0; i < v.size(); ++i) {
        // A vertex without a normal gets one pointing straight up, which keeps every vertex at six
        // floats.
        const engine::Vector3 normal = i < n.size() ? n[i] : engine::Vector3(0, 1, 0);
        interleaved.insert(interleaved.end(),
                           {v[i].x, v[i].y, v[i].z, normal.x, normal.y, normal.z});
    }
    std::vector<std::uint32_t> indices;
    GpuMesh gpu;
    gpu.closed = ClosedMesh(mesh);
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        const auto& tris = mesh.GetTriangles(s);
        // The offset is taken before this sub-mesh's indices are appended: after a first sub-mesh
        // of 36 indices, the second starts at byte 144.
        gpu.subMeshes.push_back(
            {static_cast<GLsizei>(tris.size()), indices.size() * sizeof(std::uint32_t)});
        indices.insert(indices.end(), tris.begin(), tris.end());
    }
    glGenVertexArrays(1, &gpu.vao);
    glBindVertexArray(gpu.vao);
    glGenBuffers(1, &gpu.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)),
                 interleaved.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &gpu.ebo);
    // The index buffer binding is stored in the vertex array, so the array must be bound at this
    // point; drawing then needs only the vao.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float),
                          reinterpret_cast<const void*>(3 * sizeof(float)));
    glBindVertexArray(0);
    return gpu;
}

void MeshBuffers::Free(GpuMesh& gpu) {
    glDeleteBuffers(1, &gpu.ebo);
    glDeleteBuffers(1, &gpu.vbo);
    glDeleteVertexArrays(1, &gpu.vao);
    // Zeroed names make a second Free do nothing, as GL ignores deletes of 0.
    gpu = {};
}

}  // namespace cupslide
