/*
 * Stores a line's points and turns them into a flat ribbon mesh. BakeMesh reads each point through
 * WorldPoint, works out direction and width in world space, and converts the finished corners to
 * local space only if asked. It hands the mesh its vertices first, because setting them clears
 * normals and triangles, and both are checked against them.
 */
#include "engine/render/line_renderer.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/core/component_registry.h"
#include "engine/core/transform.h"
#include "engine/render/mesh.h"
#include "engine/serialize/fields.h"

namespace engine {
namespace {

// A vector no longer than 1e-6 becomes exactly zero instead of being divided by almost nothing;
// BakeMesh tests for that zero to pick a fallback.
Vector3 Normalised(Vector3 v) {
    const float length = v.magnitude();
    return length > 1e-6f ? v / length : Vector3::zero();
}

}  // namespace

void LineRenderer::positionCount(int count) {
    positions_.resize(static_cast<std::size_t>(count < 0 ? 0 : count));
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount())
        throw std::out_of_range("line point " + std::to_string(index) + " of " +
                                std::to_string(positionCount()));
    return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount())
        throw std::out_of_range("line point " + std::to_string(index) + " of " +
                                std::to_string(positionCount()));
    positions_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::WorldPoint(int index) const {
    const Vector3 p = positions_[static_cast<std::size_t>(index)];
    return useWorldSpace ? p : transform()->TransformPoint(p);
}

void LineRenderer::BakeMesh(Mesh& mesh, bool useTransform) const {
    const int n = positionCount();
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<std::uint32_t> triangles;
    for (int i = 0; i < n; ++i) {
        const Vector3 here = WorldPoint(i);
        const Vector3 before = WorldPoint(i > 0 ? i - 1 : i);
        const Vector3 after = WorldPoint(i + 1 < n ? i + 1 : i);
        // Adds the unit directions of both segments, so a long one does not outweigh a short one.
        // At an end of the line the missing neighbour is the point itself and adds zero.
        // Coincident points or an exact reversal leave zero, hence the fallback.
        Vector3 tangent = Normalised(Normalised(here - before) + Normalised(after - here));
        if (tangent == Vector3::zero()) tangent = Vector3::forward();
        Vector3 side = Normalised(Vector3::Cross(Vector3::up(), tangent));
        // A vertical tangent is parallel to up, so the cross product vanishes.
        if (side == Vector3::zero()) side = Vector3::right();
        const Vector3 half = side * (widthMultiplier * 0.5f);
        for (const Vector3 corner : {here - half, here + half}) {
            vertices.push_back(useTransform ? transform()->InverseTransformPoint(corner) : corner);
            normals.push_back(Vector3::up());
        }
        if (i + 1 < n) {
            // Point i owns vertices 2i and 2i + 1: i = 1 gives triangles 2, 4, 3 and 3, 4, 5,
            // wound to face up.
            const auto a = static_cast<std::uint32_t>(2 * i);
            triangles.insert(triangles.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
        }
    }
    mesh.vertices(std::move(vertices));
    mesh.normals(std::move(normals));
    mesh.SetTriangles(std::move(triangles), 0);
}

void LineRenderer::Serialize(Fields& f) {
    f("positions", positions_);
    f("useWorldSpace", useWorldSpace);
    f("widthMultiplier", widthMultiplier);
}

}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::LineRenderer, "engine.LineRenderer", "engine")
