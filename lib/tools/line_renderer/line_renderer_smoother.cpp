/*
 * Rounds a line by replacing its points with samples of cubic curves, and separately bakes the
 * line into a two-sided collision mesh. Smooth builds one curve for each pair of neighbouring
 * points and writes the samples back into the same line, so a second call works on the smoothed
 * points and multiplies their number again. GenerateMeshCollider bakes the points the line holds
 * at that moment, so it must run after Smooth for the collider to follow the smoothed shape.
 */
#include "lib/tools/line_renderer/line_renderer_smoother.h"

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh.h"
#include "engine/serialize/fields.h"
#include "lib/tools/line_renderer/bezier_curve.h"

namespace lib::tuvo::Tool::LineRenderer {
namespace {

// The unit vector from `from` to `to`; zero when they are 1e-5 apart or closer.
engine::Vector3 Direction(engine::Vector3 from, engine::Vector3 to) {
    const engine::Vector3 d = to - from;
    const float length = d.magnitude();
    return length > 1e-5f ? d / length : engine::Vector3::zero();
}

}  // namespace

void LineRendererSmoother::Smooth() {
    const int n = Line->positionCount();
    if (n < 3) {
        engine::Debug::LogError("LineRendererSmoother: a line of " + std::to_string(n) +
                                " points cannot be smoothed (it needs 3)");
        return;
    }
    std::vector<BezierCurve> curves(static_cast<std::size_t>(n - 1));
    for (int i = 0; i < n - 1; ++i) {
        const engine::Vector3 p = Line->GetPosition(i);
        const engine::Vector3 previous = Line->GetPosition(i == 0 ? 0 : i - 1);
        const engine::Vector3 next = Line->GetPosition(i + 1);
        // A sum of two unit vectors, so at most 2 × SmoothingLength long: on a straight run with
        // length 2, a handle lies 4 units from its point. At i = 0 previous equals p, its
        // direction is zero, and only the outgoing one counts.
        const engine::Vector3 tangent =
            (Direction(previous, p) + Direction(p, next)) * SmoothingLength;
        curves[static_cast<std::size_t>(i)] = BezierCurve({p, p + tangent, next - tangent, next});
    }
    // The first curve's second handle is rebuilt from the directions of curves 0 and 1. curves[1]
    // exists because n is at least 3 here.
    BezierCurve& first = curves[0];
    const engine::Vector3 d1 = Direction(curves[1].StartPosition(), curves[1].EndPosition());
    const engine::Vector3 d0 = Direction(first.StartPosition(), first.EndPosition());
    first.Points[2] = first.Points[3] - (d1 + d0) * SmoothingLength;

    std::vector<engine::Vector3> points;
    points.reserve(static_cast<std::size_t>(SmoothingSections) * curves.size());
    // Each curve leaves out its end, which the next curve supplies as its start, so joints are not
    // doubled. Four points with 10 sections give 3 curves and 30 points.
    for (const BezierCurve& curve : curves)
        for (const engine::Vector3& point : curve.GetSegments(SmoothingSections)) points.push_back(point);
    Line->SetPositions(std::move(points));
}

void LineRendererSmoother::GenerateMeshCollider() {
    auto* collider = GetComponent<engine::MeshCollider>();
    if (!collider) collider = gameObject()->AddComponent<engine::MeshCollider>();
    auto mesh = std::make_shared<engine::Mesh>();
    engine::Debug::Log("LineRendererSmoother: baking the line of \"" + Line->name() +
                       "\" (" + std::to_string(Line->positionCount()) + " points) into a mesh");
    Line->BakeMesh(*mesh, true);
    const std::vector<std::uint32_t> baked = mesh->subMeshCount() > 0 ? mesh->GetTriangles(0)
                                                                       : std::vector<std::uint32_t>{};
    std::vector<std::uint32_t> both(baked);
    both.resize(baked.size() * 2);
    // Swapping the last two indices reverses the winding: (0, 1, 2) gains the twin (0, 2, 1) in
    // the second half.
    for (std::size_t t = 0; t + 2 < baked.size(); t += 3) {
        both[baked.size() + t] = baked[t];
        both[baked.size() + t + 1] = baked[t + 2];
        both[baked.size() + t + 2] = baked[t + 1];
    }
    mesh->SetTriangles(std::move(both), 0);
    collider->sharedMesh = mesh;
}

void LineRendererSmoother::Serialize(engine::Fields& f) {
    f("Line", Line);
    f("InitialState", InitialState);
    f("SmoothingLength", SmoothingLength);
    f("SmoothingSections", SmoothingSections);
}

}  // namespace lib::tuvo::Tool::LineRenderer

ENGINE_REGISTER_COMPONENT(lib::tuvo::Tool::LineRenderer::LineRendererSmoother,
                          "lib.tuvo.Tool.LineRenderer.LineRendererSmoother", "lib")
