/*
 * Merges meshes in two passes. The first records each found renderer's mesh and world matrix and
 * switches its object off; the second appends the transformed vertices, normals and indices to
 * shared arrays. The result goes to the component's own renderer, whose object is then switched on
 * again.
 */
#include "lib/tools/combine_mesh_example.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/serialize/fields.h"

namespace lib::tuvo::Tool::CombineMesh {
namespace {

// One source mesh with its local-to-world matrix; the shared pointer keeps the mesh alive while it
// is being merged.
struct Part {
    std::shared_ptr<engine::Mesh> mesh;
    glm::mat4 toWorld;
};

// w is 1 for points, which takes in the translation, and 0 for directions, which leaves it out.
engine::Vector3 Apply(const glm::mat4& m, engine::Vector3 v, float w) {
    const glm::vec4 r = m * glm::vec4(v.x, v.y, v.z, w);
    return {r.x, r.y, r.z};
}

}  // namespace

void CombineMeshExample::Start() {
    auto* own = GetComponent<engine::MeshRenderer>();
    // Thrown before the loop, so a failed start leaves the child objects switched on.
    if (!own) throw std::runtime_error("CombineMeshExample needs a MeshRenderer on its object");
    std::vector<Part> parts;
    for (engine::MeshRenderer* filter : GetComponentsInChildren<engine::MeshRenderer>()) {
        parts.push_back({filter->mesh(), filter->transform()->localToWorldMatrix()});
        filter->gameObject()->SetActive(false);
    }

    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector3> normals;
    std::vector<std::uint32_t> triangles;
    bool allHaveNormals = true;
    for (const Part& part : parts) {
        if (!part.mesh) continue;
        // Indices count from each mesh's own first vertex, so they are shifted by the vertices
        // already gathered: after a part of 24 vertices, index 0 of the next becomes 24.
        const auto base = static_cast<std::uint32_t>(vertices.size());
        // The inverse transpose keeps normals perpendicular to their surface under uneven scaling,
        // where the plain matrix would tilt them.
        const glm::mat4 normalMatrix = glm::transpose(glm::inverse(part.toWorld));
        for (engine::Vector3 v : part.mesh->vertices()) vertices.push_back(Apply(part.toWorld, v, 1.0f));
        // A single part without matching normals leaves the combined mesh with none, since a
        // partial list would not line up with the vertices.
        allHaveNormals = allHaveNormals && part.mesh->normals().size() == part.mesh->vertices().size();
        for (engine::Vector3 n : part.mesh->normals()) {
            const engine::Vector3 turned = Apply(normalMatrix, n, 0.0f);
            normals.push_back(turned.magnitude() > 0.0f ? turned.normalized() : turned);
        }
        // Triangles of all submeshes end up in submesh 0 of the result.
        for (int s = 0; s < part.mesh->subMeshCount(); ++s)
            for (std::uint32_t i : part.mesh->GetTriangles(s)) triangles.push_back(base + i);
    }
    auto combined = std::make_shared<engine::Mesh>();
    combined->name("Combined");
    combined->vertices(std::move(vertices));
    if (allHaveNormals) combined->normals(std::move(normals));
    combined->SetTriangles(std::move(triangles), 0);
    own->mesh(combined);
    gameObject()->SetActive(true);
}

void CombineMeshExample::Serialize(engine::Fields& f) {
    f("savePath", savePath);
}

}  // namespace lib::tuvo::Tool::CombineMesh

ENGINE_REGISTER_COMPONENT(lib::tuvo::Tool::CombineMesh::CombineMeshExample,
                          "lib.tuvo.Tool.CombineMesh.CombineMeshExample", "lib")
