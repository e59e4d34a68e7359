/*
 * Holds triangle geometry and keeps its parts consistent. Normals and triangle indices are checked
 * against the current vertices, so the vertices must be set first, and replacing them clears what
 * was tied to the old ones. The checks come before any assignment, so a rejected call leaves the
 * mesh as it was.
 */
#include "engine/render/mesh.h"

#include <stdexcept>

namespace engine {

void Mesh::vertices(std::vector<Vector3> v) {
    vertices_ = std::move(v);
    normals_.clear();
    subMeshes_.clear();
    RecalculateBounds();
}

void Mesh::normals(std::vector<Vector3> n) {
    if (n.size() != vertices_.size())
        throw std::invalid_argument("Mesh::normals: " + std::to_string(n.size()) + " normals for " +
                                    std::to_string(vertices_.size()) + " vertices");
    normals_ = std::move(n);
}

// The reference points into subMeshes_: replacing the vertices or adding a sub-mesh can leave it
// dangling.
const std::vector<std::uint32_t>& Mesh::GetTriangles(int subMesh) const {
    if (subMesh < 0 || subMesh >= subMeshCount())
        throw std::out_of_range("Mesh::GetTriangles: no sub-mesh " + std::to_string(subMesh));
    return subMeshes_[static_cast<std::size_t>(subMesh)];
}

void Mesh::SetTriangles(std::vector<std::uint32_t> triangles, int subMesh) {
    if (subMesh < 0)
        throw std::out_of_range("Mesh::SetTriangles: negative sub-mesh " + std::to_string(subMesh));
    if (triangles.size() % 3 != 0)
        throw std::invalid_argument("Mesh::SetTriangles: " + std::to_string(triangles.size()) +
                                    " indices do not make whole triangles");
    for (std::uint32_t i : triangles)
        if (i >= vertices_.size())
            throw std::out_of_range("Mesh::SetTriangles: index " + std::to_string(i) +
                                    " past the " + std::to_string(vertices_.size()) + " vertices");
    // Setting sub-mesh 2 when there are none also creates 0 and 1, both without triangles.
    if (static_cast<std::size_t>(subMesh) >= subMeshes_.size())
        subMeshes_.resize(static_cast<std::size_t>(subMesh) + 1);
    subMeshes_[static_cast<std::size_t>(subMesh)] = std::move(triangles);
    RecalculateBounds();
}

std::vector<std::uint32_t> Mesh::triangles() const {
    std::vector<std::uint32_t> all;
    for (const auto& s : subMeshes_) all.insert(all.end(), s.begin(), s.end());
    return all;
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds{};
        return;
    }
    // Starts from a real vertex rather than zero, so a mesh spanning x = 2 to 5 gets just that
    // range and is not stretched to the origin.
    Vector3 lo = vertices_.front(), hi = vertices_.front();
    for (const Vector3& v : vertices_) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    bounds_.SetMinMax(lo, hi);
}

}  // namespace engine
