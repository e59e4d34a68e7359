// The built-in shapes, generated once in code so that renderers and bounds work without mesh
// files: a unit cube, spheres of diameter 1, capsules and cylinders two units tall.
#include <array>
#include <cmath>
#include <map>
#include <numbers>

#include "engine/core/log.h"
#include "engine/render/mesh.h"

namespace engine {
namespace {

constexpr int kAround = 24;    // segments around the y axis
constexpr int kLatitude = 16;  // segments from pole to pole (even, so capsules split evenly)

struct Builder {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<std::uint32_t> triangles;

    std::uint32_t Add(Vector3 p, Vector3 n) {
        vertices.push_back(p);
        normals.push_back(n);
        return static_cast<std::uint32_t>(vertices.size() - 1);
    }
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        triangles.insert(triangles.end(), {a, b, c});
    }

    // A square of side `size` around `centre`, facing `normal` = Cross(u, v).
    void Face(Vector3 centre, Vector3 u, Vector3 v, float size) {
        const Vector3 n = Vector3::Cross(u, v);
        const float h = size * 0.5f;
        const auto p00 = Add(centre - u * h - v * h, n);
        const auto p10 = Add(centre + u * h - v * h, n);
        const auto p01 = Add(centre - u * h + v * h, n);
        const auto p11 = Add(centre + u * h + v * h, n);
        Triangle(p00, p10, p01);
        Triangle(p10, p11, p01);
    }

    // One ring of a surface of revolution: radius and height, and the normal's radial and
    // vertical parts.
    struct Ring {
        float radius, y, normalRadial, normalY;
    };
    // Revolves rings listed from top to bottom about the y axis.
    void Lathe(const std::vector<Ring>& rings) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        for (const Ring& ring : rings)
            for (int j = 0; j <= kAround; ++j) {
                const float t = 2.0f * std::numbers::pi_v<float> * static_cast<float>(j) / kAround;
                const float c = std::cos(t), s = std::sin(t);
                Add({ring.radius * c, ring.y, ring.radius * s},
                    Vector3(ring.normalRadial * c, ring.normalY, ring.normalRadial * s)
                        .normalized());
            }
        const auto at = [&](std::size_t ring, int j) {
            return first +
                   static_cast<std::uint32_t>(ring * (kAround + 1) + static_cast<std::size_t>(j));
        };
        for (std::size_t k = 0; k + 1 < rings.size(); ++k)
            for (int j = 0; j < kAround; ++j) {
                // A ring of radius 0 is a pole: its quads shrink to single triangles.
                if (rings[k].radius > 0) Triangle(at(k, j), at(k, j + 1), at(k + 1, j));
                if (rings[k + 1].radius > 0) Triangle(at(k, j + 1), at(k + 1, j + 1), at(k + 1, j));
            }
    }

    // A flat disc at height y facing up (+y) or down.
    void Disc(float y, float radius, bool up) {
        const Vector3 n = up ? Vector3::up() : Vector3::down();
        const auto centre = Add({0, y, 0}, n);
        const auto first = static_cast<std::uint32_t>(vertices.size());
        for (int j = 0; j <= kAround; ++j) {
            const float t = 2.0f * std::numbers::pi_v<float> * static_cast<float>(j) / kAround;
            Add({radius * std::cos(t), y, radius * std::sin(t)}, n);
        }
        for (std::uint32_t j = 0; j < kAround; ++j) {
            if (up)
                Triangle(centre, first + j + 1, first + j);
            else
                Triangle(centre, first + j, first + j + 1);
        }
    }

    std::shared_ptr<Mesh> Finish(std::string_view name) {
        auto mesh = std::make_shared<Mesh>();
        mesh->name(std::string(name));
        mesh->path("Meshes/" + std::string(name));
        mesh->vertices(std::move(vertices));
        mesh->normals(std::move(normals));
        mesh->SetTriangles(std::move(triangles));
        return mesh;
    }
};

// Rings of a sphere of radius 0.5 from the top pole down; the two halves are moved apart by
// `straight` (a capsule's straight part), its equator ring then appearing once per half.
std::vector<Builder::Ring> RoundRings(float straight) {
    std::vector<Builder::Ring> rings;
    for (int k = 0; k <= kLatitude; ++k) {
        const float phi = std::numbers::pi_v<float> * static_cast<float>(k) / kLatitude;
        const float radial = k == 0 || k == kLatitude ? 0.0f : std::sin(phi);
        const float vertical = std::cos(phi);
        const float y = 0.5f * vertical;
        if (k <= kLatitude / 2)
            rings.push_back({0.5f * radial, y + straight * 0.5f, radial, vertical});
        if (k > kLatitude / 2 || (k == kLatitude / 2 && straight > 0))
            rings.push_back({0.5f * radial, y - straight * 0.5f, radial, vertical});
    }
    return rings;
}

std::shared_ptr<Mesh> Make(std::string_view name) {
    Builder b;
    const Vector3 x = Vector3::right(), y = Vector3::up(), z = Vector3::forward();
    if (name == "Cube") {
        b.Face(x * 0.5f, y, z, 1);
        b.Face(-x * 0.5f, z, y, 1);
        b.Face(y * 0.5f, z, x, 1);
        b.Face(-y * 0.5f, x, z, 1);
        b.Face(z * 0.5f, x, y, 1);
        b.Face(-z * 0.5f, y, x, 1);
    } else if (name == "Sphere") {
        b.Lathe(RoundRings(0));
    } else if (name == "Capsule") {
        b.Lathe(RoundRings(1));
    } else if (name == "Cylinder") {
        b.Lathe({{0.5f, 1, 1, 0}, {0.5f, -1, 1, 0}});
        b.Disc(1, 0.5f, true);
        b.Disc(-1, 0.5f, false);
    } else if (name == "Quad") {
        b.Face({}, y, x, 1);
    } else if (name == "Plane") {
        constexpr int kCells = 10;
        for (int i = 0; i <= kCells; ++i)
            for (int k = 0; k <= kCells; ++k)
                b.Add({static_cast<float>(i) - 5.0f, 0, static_cast<float>(k) - 5.0f}, y);
        const auto at = [](int i, int k) {
            return static_cast<std::uint32_t>(i * (kCells + 1) + k);
        };
        for (int i = 0; i < kCells; ++i)
            for (int k = 0; k < kCells; ++k) {
                b.Triangle(at(i, k), at(i, k + 1), at(i + 1, k));
                b.Triangle(at(i, k + 1), at(i + 1, k + 1), at(i + 1, k));
            }
    } else {
        return nullptr;
    }
    return b.Finish(name);
}

constexpr std::array<std::string_view, 6> kNames{"Cube",     "Sphere", "Capsule",
                                                 "Cylinder", "Quad",   "Plane"};
constexpr std::string_view kMeshFolder = "Meshes/";

}  // namespace

std::span<const std::string_view> Mesh::PrimitiveNames() {
    return kNames;
}

std::shared_ptr<Mesh> Mesh::Primitive(std::string_view name) {
    static std::map<std::string, std::shared_ptr<Mesh>, std::less<>> made;
    if (auto it = made.find(name); it != made.end()) return it->second;
    auto mesh = Make(name);
    if (!mesh) {
        Debug::LogError("Mesh: no built-in mesh named \"" + std::string(name) + "\"");
        return nullptr;
    }
    made.emplace(std::string(name), mesh);
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Load(std::string_view resourcePath) {
    if (!resourcePath.starts_with(kMeshFolder)) {
        Debug::LogError("Mesh: \"" + std::string(resourcePath) + "\" is not a mesh (meshes are " +
                        std::string(kMeshFolder) +
                        "Cube, Sphere, Capsule, Cylinder, Quad or Plane)");
        return nullptr;
    }
    return Primitive(resourcePath.substr(kMeshFolder.size()));
}

}  // namespace engine
