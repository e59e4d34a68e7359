/*
 * Tests geometry tools: Bezier sampling, line smoothing, a collider baked from a line, outline
 * thinning and mesh merging. The smoothing tests build a line through the fixture's Smoother
 * helper, call the component directly and read the result back from the same LineRenderer, which
 * Smooth overwrites. The merging test instead steps the engine and then looks at the objects. The
 * engine is reset before and after each test, so objects created in one do not reach the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics2d/polygon_collider_2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "lib/tools/combine_mesh_example.h"
#include "lib/tools/extension/polygon_collider_extension.h"
#include "lib/tools/line_renderer/bezier_curve.h"
#include "lib/tools/line_renderer/line_renderer_smoother.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using lib::tuvo::Tool::LineRenderer::BezierCurve;
using lib::tuvo::Tool::LineRenderer::LineRendererSmoother;

class LineSmoothingTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Engine::Reset(); }
    void TearDown() override { engine::Engine::Reset(); }

    // Puts the line and its smoother on one object and links them by hand through Line. The
    // returned pointer belongs to the engine's object and must not be used after the reset in
    // TearDown.
    LineRendererSmoother* Smoother(std::vector<Vector3> points) {
        engine::GameObject* go = engine::GameObject::Create("Line");
        auto* line = go->AddComponent<engine::LineRenderer>();
        line->SetPositions(std::move(points));
        auto* smoother = go->AddComponent<LineRendererSmoother>();
        smoother->Line = line;
        return smoother;
    }
};

TEST_F(LineSmoothingTest, ACurveIsSampledFromItsStartUpToButNotIncludingItsEnd) {
    const BezierCurve curve({Vector3(0, 0, 0), Vector3(0, 1, 0), Vector3(1, 1, 0), Vector3(1, 0, 0)});
    EXPECT_EQ(curve.GetSegment(-1), Vector3(0, 0, 0)) << "t is clamped";
    EXPECT_EQ(curve.GetSegment(2), Vector3(1, 0, 0));
    // At t = 0.5 the cubic weights are 1/8, 3/8, 3/8 and 1/8, so x = 3/8 + 1/8 = 0.5 and y = 3/8 +
    // 3/8 = 0.75.
    EXPECT_EQ(curve.GetSegment(0.5f), Vector3(0.5f, 0.75f, 0));
    const auto points = curve.GetSegments(4);
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points[0], curve.StartPosition());
    EXPECT_NE(points[3], curve.EndPosition());
    EXPECT_EQ(BezierCurve().Points[2], Vector3(0, 0, 0));
}

TEST_F(LineSmoothingTest, AStraightLineOfThreePointsGivesTwentyPointsOnTheSameLine) {
    LineRendererSmoother* s = Smoother({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}});
    s->Smooth();
    const auto& points = s->Line->positions();
    // Three points make two curves, so twenty points are ten a curve with the default number of
    // sections.
    ASSERT_EQ(points.size(), 20u);
    EXPECT_EQ(points.front(), Vector3(0, 0, 0));
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_NEAR(points[i].y, 0.0f, 1e-5) << i;
        EXPECT_NEAR(points[i].z, 0.0f, 1e-5) << i;
        if (i > 0) {
            EXPECT_GT(points[i].x, points[i - 1].x) << "in order along the line";
        }
    }
    EXPECT_LT(points.back().x, 10.0f) << "one section short of the last point";
}

TEST_F(LineSmoothingTest, TwoEqualNeighbouringPointsStillGiveTheirCurves) {
    LineRendererSmoother* s = Smoother({{0, 0, 0}, {0, 0, 0}, {3, 0, 4}, {6, 0, 0}});
    s->SmoothingSections = 5;
    s->Smooth();
    const auto& points = s->Line->positions();
    // Four points make three curves of five points each. Index 5 is therefore the first point of
    // the second curve.
    ASSERT_EQ(points.size(), 15u);
    // The first two points are no distance apart, and dividing by that zero length to get a
    // direction would give NaN.
    for (const Vector3& p : points) EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.z)) << p;
    EXPECT_EQ(points[5], Vector3(0, 0, 0)) << "the second curve starts at the repeated point";
}

TEST_F(LineSmoothingTest, ALineTooShortToSmoothIsLeftAsItIs) {
    LineRendererSmoother* s = Smoother({{0, 0, 0}, {1, 0, 0}});
    s->Smooth();
    EXPECT_EQ(s->Line->positionCount(), 2);
}

TEST_F(LineSmoothingTest, TheBakedColliderListsEveryTriangleBothWaysRound) {
    LineRendererSmoother* s = Smoother({{0, 0, 0}, {1, 0, 0}, {2, 0, 1}});
    s->GenerateMeshCollider();
    auto* collider = s->GetComponent<engine::MeshCollider>();
    ASSERT_TRUE(collider && collider->sharedMesh);
    const auto& t = collider->sharedMesh->GetTriangles(0);
    ASSERT_EQ(t.size(), 2u * 2 * 2 * 3) << "two segments of two triangles, twice";
    // The first half holds the triangles one way round and the second half the same triangles in
    // the same order, reversed.
    const std::size_t half = t.size() / 2;
    // Keeping the first index and swapping the other two reverses the winding: (0, 1, 2) becomes
    // (0, 2, 1).
    for (std::size_t i = 0; i < half; i += 3) {
        EXPECT_EQ(t[half + i], t[i]);
        EXPECT_EQ(t[half + i + 1], t[i + 2]);
        EXPECT_EQ(t[half + i + 2], t[i + 1]);
    }
    s->GenerateMeshCollider();
    EXPECT_EQ(s->gameObject()->GetComponents<engine::MeshCollider>().size(), 1u) << "reused";
}

TEST_F(LineSmoothingTest, OptimizeThinsOutlinesOnlyWithAPositiveTolerance) {
    auto* col = engine::GameObject::Create("Shape")->AddComponent<engine::PolygonCollider2D>();
    // The point (1, 0.01) is 0.01 off the straight bottom edge, so a tolerance of 0.1 drops it
    // together with (2, 0). With 0.001 both stay: once (1, 0.01) is kept, (2, 0) is about 0.005
    // off the line from there to (3, 0).
    const std::vector<Vector2> run{{0, 0}, {1, 0.01f}, {2, 0}, {3, 0}, {3, 3}};
    const std::vector<Vector2> square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    struct Case {
        float tolerance;
        std::vector<Vector2> first;
    };
    for (const Case& c : {Case{0.0f, run}, Case{-1.0f, run},
                          Case{0.1f, {{0, 0}, {3, 0}, {3, 3}}},
                          Case{0.001f, {{0, 0}, {1, 0.01f}, {2, 0}, {3, 0}, {3, 3}}}}) {
        // Optimize changes the collider in place, so both paths are set afresh for each tolerance.
        col->SetPath(0, run);
        col->SetPath(1, square);
        lib::tuvo::Extension::PolygonColliderExtension::Optimize(*col, c.tolerance);
        EXPECT_EQ(col->GetPath(0), c.first) << "tolerance " << c.tolerance;
        EXPECT_EQ(col->GetPath(1), square) << "no point of a square is in line with others";
    }
}

TEST_F(LineSmoothingTest, CombiningMergesTheChildMeshesAndSwitchesThemOff) {
    engine::GameObject* root = engine::GameObject::Create("Root");
    // The root needs a renderer of its own, because the merged mesh is read from there below.
    root->AddComponent<engine::MeshRenderer>();
    engine::GameObject* a = engine::GameObject::Create("A", root->transform());
    engine::GameObject* b = engine::GameObject::Create("B", root->transform());
    a->AddComponent<engine::MeshRenderer>()->mesh(engine::Mesh::Primitive("Cube"));
    b->AddComponent<engine::MeshRenderer>()->mesh(engine::Mesh::Primitive("Cube"));
    b->transform()->position({10, 0, 0});
    root->AddComponent<lib::tuvo::Tool::CombineMesh::CombineMeshExample>();
    // The children are in place before this step, and the merged result is checked only after it.
    engine::Engine::Step(0.01f);

    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    EXPECT_TRUE(root->activeSelf());
    const auto& combined = root->GetComponent<engine::MeshRenderer>()->mesh();
    ASSERT_TRUE(combined);
    // The merged mesh must hold the vertices and indices of two cubes in one submesh, with nothing
    // shared or dropped.
    const auto& cube = *engine::Mesh::Primitive("Cube");
    EXPECT_EQ(combined->vertices().size(), 2 * cube.vertices().size());
    EXPECT_EQ(combined->subMeshCount(), 1);
    EXPECT_EQ(combined->triangles().size(), 2 * cube.triangles().size());
    // A unit cube reaches 0.5 from its centre, so the one at x = 10 ends at 10.5. A merge that
    // ignored the child's transform would end at 0.5.
    EXPECT_NEAR(combined->bounds().max().x, 10.5f, 1e-4) << "the second cube where it stood";
}

}  // namespace
