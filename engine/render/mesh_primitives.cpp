// The built-in shapes, generated once in code so that renderers and bounds work without mesh
// files: a unit cube, spheres of diameter 1, capsules and cylinders two units tall, and a
// takeaway cup.
#include <array>
#include <cmath>
#include <map>
#include <numbers>

#include "engine/core/log.h"
#include "engine/render/mesh.h"

namespace engine {
namespace {

// What a phone screen shows: the round shapes of the game are a few dozen pixels across, where
// twelve segments around and eight from pole to pole already read as round.
constexpr int kAround = 12;   // segments around the y axis (a multiple of 4: full width on x and z)
constexpr int kLatitude = 8;  // segments from pole to pole (even, so capsules split evenly)
// A cup is some 25 pixels wide on a phone held upright: ten sides are a circle there (they
// stray from it by less than a pixel).
constexpr int kCupAround = 10;

struct Builder {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<std::vector<std::uint32_t>> subMeshes{1};
    std::size_t subMesh = 0;  // where Triangle puts triangles

    std::uint32_t Add(Vector3 p, Vector3 n) {
        vertices.push_back(p);
        normals.push_back(n);
        return static_cast<std::uint32_t>(vertices.size() - 1);
    }
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        if (subMesh >= subMeshes.size()) subMeshes.resize(subMesh + 1);
        subMeshes[subMesh].insert(subMeshes[subMesh].end(), {a, b, c});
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
    // Revolves rings about the y axis in `around` segments. The rings are listed so that the
    // outside lies to the left of the way from one to the next, seen with y up and the radius
    // to the right: top to bottom down a side, inside to outside across a face looking up.
    void Lathe(const std::vector<Ring>& rings, int around = kAround) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        for (const Ring& ring : rings)
            for (int j = 0; j <= around; ++j) {
                const float t = 2.0f * std::numbers::pi_v<float> * static_cast<float>(j) / around;
                const float c = std::cos(t), s = std::sin(t);
                Add({ring.radius * c, ring.y, ring.radius * s},
                    Vector3(ring.normalRadial * c, ring.normalY, ring.normalRadial * s)
                        .normalized());
            }
        const auto at = [&](std::size_t ring, int j) {
            return first +
                   static_cast<std::uint32_t>(ring * static_cast<std::size_t>(around + 1) +
                                              static_cast<std::size_t>(j));
        };
        for (std::size_t k = 0; k + 1 < rings.size(); ++k)
            for (int j = 0; j < around; ++j) {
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
        for (std::size_t i = 0; i < subMeshes.size(); ++i)
            mesh->SetTriangles(std::move(subMeshes[i]), static_cast<int>(i));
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

// A takeaway cup one unit tall and one across its lid, centred on the origin, in three
// sub-meshes for three materials: 0 the cup (its tapered wall, its bottom and the mark on the
// lid), 1 the paper sleeve round its middle, 2 the lid. It is seen from above: the undersides
// of lid and sleeve, which only show from below, are left out.
void Cup(Builder& b) {
    constexpr float kBottom = -0.5f, kSleeveLow = -0.247f;
    constexpr float kLidLow = 0.337f, kLidTop = 0.49f, kTop = 0.5f;  // the mark: a hair above
    constexpr float kFoot = 0.40f, kBrim = 0.4565f, kSleeve = 0.478f, kLid = 0.5f, kMark = 0.391f;
    // The wall's radius at height y, and its normal leaning out by the taper.
    const auto wall = [&](float y) { return kFoot + (kBrim - kFoot) * (y - kBottom) / (kLidLow - kBottom); };
    const float lean = (kBrim - kFoot) / (kLidLow - kBottom);  // the wall's outward lean
    const auto side = [&](float top, float low, float radius0, float radius1, float slope) {
        b.Lathe({{radius0, top, 1, -slope}, {radius1, low, 1, -slope}}, kCupAround);
    };
    const auto faceUp = [&](float y, float inner, float outer) {
        b.Lathe({{inner, y, 0, 1}, {outer, y, 0, 1}}, kCupAround);
    };
    b.subMesh = 0;
    faceUp(kTop, 0, kMark);
    side(kSleeveLow, kBottom, wall(kSleeveLow), wall(kBottom), lean);
    b.Lathe({{kFoot, kBottom, 0, -1}, {0, kBottom, 0, -1}}, kCupAround);
    // The sleeve reaches up under the lid's rim: from above no wall shows between the two.
    b.subMesh = 1;
    side(kLidLow, kSleeveLow, kSleeve, kSleeve, 0);
    b.subMesh = 2;
    // The lid's top reaches in under the mark, so no light slips between the two into the cup.
    faceUp(kLidTop, kMark * 0.9f, kLid);
    side(kLidTop, kLidLow, kLid, kLid, 0);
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
    } else if (name == "Cup") {
        Cup(b);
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

constexpr std::array<std::string_view, 7> kNames{"Cube", "Sphere", "Capsule", "Cylinder",
                                                 "Cup",  "Quad",   "Plane"};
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
                        "Cube, Sphere, Capsule, Cylinder, Cup, Quad or Plane)");
        return nullptr;
    }
    return Primitive(resourcePath.substr(kMeshFolder.size()));
}

}  // namespace engine
