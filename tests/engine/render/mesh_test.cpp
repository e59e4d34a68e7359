/*
 * Checks the built-in primitive meshes and the rules for changing a mesh by hand. Each Shape gives
 * a name and the expected size, and one parameterised test walks through the triangles of that
 * mesh, comparing their winding with the outward direction and the stored normals. The remaining
 * tests cover sharing, lookup by path, and refused triangle and normal data.
 */
#include "engine/render/mesh.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"

namespace engine {
namespace {

struct Shape {
    const char* name;
    Vector3 size;
    Vector3 facing;  // the side a flat shape shows; zero for solids
};

class PrimitiveTest : public ::testing::TestWithParam<Shape> {};

TEST_P(PrimitiveTest, HasItsSizeAndEveryFaceLooksOutward) {
    const Shape shape = GetParam();
    auto mesh = Mesh::Primitive(shape.name);
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->name(), shape.name);
    EXPECT_NEAR(Vector3::Distance(mesh->bounds().size(), shape.size), 0, 1e-5);
    // The centre must be at the origin, because the outward check below uses a triangle's middle
    // as its direction.
    EXPECT_NEAR(mesh->bounds().center.magnitude(), 0, 1e-5);

    const auto& v = mesh->vertices();
    const auto& n = mesh->normals();
    ASSERT_EQ(n.size(), v.size());
    const auto tris = mesh->triangles();
    ASSERT_FALSE(tris.empty());
    ASSERT_EQ(tris.size() % 3, 0u);
    for (std::size_t i = 0; i < tris.size(); i += 3) {
        const Vector3 a = v[tris[i]], b = v[tris[i + 1]], c = v[tris[i + 2]];
        // The direction follows from the corner order and the length is twice the area, so a
        // length near zero means a triangle without area.
        const Vector3 face = Vector3::Cross(b - a, c - a);
        ASSERT_GT(face.magnitude(), 1e-7f) << "degenerate triangle " << i / 3;
        // Solids are convex around the origin, so a front face turns away from it; flat shapes
        // show the one side they are made for. Either way it agrees with the vertex normals.
        const Vector3 outward = shape.facing == Vector3::zero() ? (a + b + c) / 3.0f : shape.facing;
        ASSERT_GT(Vector3::Dot(face, outward), 0) << shape.name << " triangle " << i / 3;
        ASSERT_GT(Vector3::Dot(face, n[tris[i]]), 0) << shape.name << " triangle " << i / 3;
    }
    for (const Vector3& normal : n) ASSERT_NEAR(normal.magnitude(), 1, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(
    BuiltIn, PrimitiveTest,
    ::testing::Values(Shape{"Cube", {1, 1, 1}, {}}, Shape{"Sphere", {1, 1, 1}, {}},
                      Shape{"Capsule", {1, 2, 1}, {}}, Shape{"Cylinder", {1, 2, 1}, {}},
                      Shape{"Cup", {1, 1, 0.9510565f}, {}},  // ten sides: cos 18° across z
                      Shape{"Quad", {1, 1, 0}, {0, 0, -1}}, Shape{"Plane", {10, 0, 10}, {0, 1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MeshTest, PrimitivesAreSharedAndReachableByResourcePath) {
    EXPECT_EQ(Mesh::Load("Meshes/Cube"), Mesh::Primitive("Cube"));
    EXPECT_EQ(Mesh::Primitive("Cube")->path(), "Meshes/Cube");
    LogCapture log;
    EXPECT_FALSE(Mesh::Load("Meshes/Teapot"));
    // Load wants the whole path, and Primitive tells upper from lower case. Each refusal logs one
    // error, 3 in all.
    EXPECT_FALSE(Mesh::Load("Cube"));
    EXPECT_FALSE(Mesh::Primitive("cube"));
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Teapot"));
}

TEST(MeshTest, BadTrianglesAreRefusedAndLeaveTheMeshAsItWas) {
    Mesh mesh;
    mesh.vertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh.SetTriangles({0, 1, 2});
    // In turn: a count not divisible by 3, index 3 with only vertices 0 to 2, a negative submesh,
    // a submesh beyond the only one, and one normal for three vertices.
    EXPECT_THROW(mesh.SetTriangles({0, 1}), std::invalid_argument);
    EXPECT_THROW(mesh.SetTriangles({0, 1, 3}), std::out_of_range);
    EXPECT_THROW(mesh.SetTriangles({0, 1, 2}, -1), std::out_of_range);
    EXPECT_THROW(mesh.GetTriangles(1), std::out_of_range);
    EXPECT_THROW(mesh.normals({{0, 0, 1}}), std::invalid_argument);
    EXPECT_EQ(mesh.GetTriangles(0), (std::vector<std::uint32_t>{0, 1, 2}));

    // Filling submesh 2 makes the mesh grow from one submesh to three and leaves submesh 1 empty;
    // triangles() then joins them in order, 0 1 2 from submesh 0 and 2 1 0 from submesh 2.
    mesh.SetTriangles({2, 1, 0}, 2);
    EXPECT_EQ(mesh.subMeshCount(), 3);
    EXPECT_TRUE(mesh.GetTriangles(1).empty());
    EXPECT_EQ(mesh.triangles(), (std::vector<std::uint32_t>{0, 1, 2, 2, 1, 0}));
}

}  // namespace
}  // namespace engine
