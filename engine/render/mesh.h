#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/vector3.h"
#include "engine/resources/asset.h"

namespace engine {

// Triangle geometry for renderers, bounds and generated colliders. Triangles list vertex
// indices in threes, clockwise when seen from the front (the left-handed convention): for a
// triangle (a, b, c), Cross(b - a, c - a) points out of its front face.
class Mesh final : public Asset {
  public:
    Mesh() = default;
    std::string_view AssetType() const override { return "Mesh"; }

    // The built-in shapes, all centred on the origin: "Cube" (1 × 1 × 1), "Sphere" (diameter 1),
    // "Cylinder" and "Capsule" (diameter 1, height 2, along y), "Cup" (a takeaway cup 1 tall and
    // 1 across its lid, in three sub-meshes: cup and mark, sleeve, lid; seen from above, so the
    // undersides of lid and sleeve are left out), "Quad" (1 × 1 in the
    // x–y plane, facing -z) and "Plane" (10 × 10 in the x–z plane, facing +y). Each is made once and
    // shared: copy one before changing it. Null (after an error line) for any other name.
    static std::shared_ptr<Mesh> Primitive(std::string_view name);
    // Templates name meshes by resource path; the built-in shapes live under "Meshes/"
    // ("Meshes/Cube").
    static std::shared_ptr<Mesh> Load(std::string_view resourcePath);
    static std::span<const std::string_view> PrimitiveNames();

    const std::string& name() const { return name_; }
    void name(std::string n) { name_ = std::move(n); }

    const std::vector<Vector3>& vertices() const { return vertices_; }
    // Replaces the vertices and drops the normals and triangles, which referred to the old ones.
    void vertices(std::vector<Vector3> v);
    const std::vector<Vector3>& normals() const { return normals_; }
    // One normal per vertex; throws std::invalid_argument for any other count.
    void normals(std::vector<Vector3> n);

    int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    // Throws std::out_of_range for a sub-mesh index outside [0, subMeshCount).
    const std::vector<std::uint32_t>& GetTriangles(int subMesh) const;
    // Sets the triangles of `subMesh`, adding sub-meshes up to it. Throws std::invalid_argument
    // when the count is no multiple of three and std::out_of_range for an index that names no
    // vertex or a negative sub-mesh; the mesh is unchanged then. Bounds are recomputed.
    void SetTriangles(std::vector<std::uint32_t> triangles, int subMesh = 0);
    // Every sub-mesh's triangles, one after the other.
    std::vector<std::uint32_t> triangles() const;

    // The box around the vertices (zero size at the origin for an empty mesh).
    const Bounds& bounds() const { return bounds_; }
    void RecalculateBounds();

  private:
    std::string name_;
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<std::vector<std::uint32_t>> subMeshes_;
    Bounds bounds_{};
};

}  // namespace engine
