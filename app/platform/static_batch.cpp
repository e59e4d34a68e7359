/*
 * Bakes renderers that stand still into one vertex and index buffer in world space, with the
 * material colour stored in each vertex, so that they all draw in one call. Build sorts them by
 * height, gathers the axis-aligned cubes into a BoxGrid, then walks every triangle and leaves out
 * those on the underside or hidden against a cube. What survives is uploaded, and its bounds and
 * index count are kept for later. Draw shows the result of the last Build, which must run again
 * when a renderer, its placement or its colour changes.
 */
#include "app/platform/static_batch.h"

#include <algorithm>
#include <cmath>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <unordered_map>

#include "app/platform/instance_stream.h"
#include "engine/core/transform.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace cupslide {
namespace {

// Slack for comparing positions and directions, so faces that meet still count as touching after
// rounding in the matrices.
constexpr float kEpsilon = 1e-4f;

// A box renderer: the built-in cube under a placement that keeps its faces on the axes.
struct Box {
    glm::vec3 min, max;
};

// Each column, the image of one local axis, must have exactly one entry that is not near zero. A
// quarter turn passes; a 45 degree turn has two entries of about 0.7 and fails, and so does an
// axis scaled to zero.
bool AxisAligned(const glm::mat3& m) {
    for (int c = 0; c < 3; ++c) {
        int across = 0;
        for (int r = 0; r < 3; ++r)
            if (std::abs(m[c][r]) > kEpsilon) ++across;
        if (across != 1) return false;
    }
    return true;
}

// The boxes by the unit cells of space they touch, to find a face's neighbours quickly.
class BoxGrid {
  public:
    // The index has to equal the box's position in boxes_, because Covered looks boxes up by it.
    // Build keeps to this by numbering boxes as it adds them.
    void Add(int index, const Box& box) {
        boxes_.push_back(box);
        ForCells(box.min, box.max, [&](std::int64_t key) { cells_[key].push_back(index); });
    }
    // Whether a box other than `self` lies behind the face [lo, hi] (flat along `axis`) on
    // the side `sign` it faces, covering all of it: then the face is inside that box.
    bool Covered(int self, const glm::vec3& lo, const glm::vec3& hi, int axis, float sign) const {
        bool covered = false;
        ForCells(lo, hi, [&](std::int64_t key) {
            // A return leaves only this one cell's call, so once an answer is found the remaining
            // cells are passed over here.
            if (covered) return;
            const auto it = cells_.find(key);
            if (it == cells_.end()) return;
            for (int other : it->second) {
                if (other == self) continue;
                const Box& b = boxes_[static_cast<std::size_t>(other)];
                bool inside = true;
                // On the two axes within the face, this one box must span it completely; two boxes
                // that cover half each do not hide it.
                for (int a = 0; a < 3 && inside; ++a)
                    if (a != axis)
                        inside = b.min[a] <= lo[a] + kEpsilon && b.max[a] >= hi[a] - kEpsilon;
                if (!inside) continue;
                const float at = lo[axis];
                // A face at x = 1 looking towards +x is hidden by a box from 1 to 2. A box from 0
                // to 1 ends level with the face and does not hide it, so two flush faces looking
                // the same way never remove each other.
                const bool behind = sign > 0 ? b.min[axis] <= at + kEpsilon && b.max[axis] > at + kEpsilon
                                             : b.max[axis] >= at - kEpsilon && b.min[axis] < at - kEpsilon;
                if (behind) {
                    covered = true;
                    return;
                }
            }
        });
        return covered;
    }

  private:
    // Calls f for each cell the range touches, widened by kEpsilon so that a face on a cell border
    // finds both sides: at x = 1 the cells are 0 and 1. Each coordinate takes 21 bits of the key,
    // negative ones wrapped by the mask. Cells 2^21 apart share a key, which only adds candidates,
    // as Covered compares the real boxes.
    template <class F>
    static void ForCells(const glm::vec3& lo, const glm::vec3& hi, F&& f) {
        const glm::ivec3 a(glm::floor(lo - kEpsilon)), b(glm::floor(hi + kEpsilon));
        for (int x = a.x; x <= b.x; ++x)
            for (int y = a.y; y <= b.y; ++y)
                for (int z = a.z; z <= b.z; ++z)
                    f((static_cast<std::int64_t>(x) & 0x1FFFFF) << 42 |
                      (static_cast<std::int64_t>(y) & 0x1FFFFF) << 21 |
                      (static_cast<std::int64_t>(z) & 0x1FFFFF));
    }
    std::vector<Box> boxes_;
    std::unordered_map<std::int64_t, std::vector<int>> cells_;
};

// The axis a normal lies along (and its sign), or -1 when it lies along none.
int AxisOf(const glm::vec3& n, float& sign) {
    // Expects a unit normal, and allows it to lean less than a degree off the axis. Without a
    // match, sign is left untouched.
    for (int a = 0; a < 3; ++a)
        if (std::abs(n[a]) > 1.0f - kEpsilon) {
            sign = n[a] > 0 ? 1.0f : -1.0f;
            return a;
        }
    return -1;
}

}  // namespace

StaticBatch::StaticBatch() {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ebo_);
    // The vertex array records the attribute layout and the element buffer bound while it is
    // active, so Build and Draw need only bind it again.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(kColorAttribute);
    // The four colour bytes are normalised, so the shader reads 255 as 1.0.
    glVertexAttribPointer(kColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
}

StaticBatch::~StaticBatch() {
    glDeleteBuffers(1, &ebo_);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void StaticBatch::Build(const std::vector<engine::Renderer*>& still) {
    // Highest first: what lies on top is drawn before what it hides, whose pixels the depth
    // test then turns away before they are shaded.
    std::vector<std::pair<float, engine::Renderer*>> byHeight;
    byHeight.reserve(still.size());
    // The top is negated so that an ascending sort puts the highest first: tops 1 and 3 become -1
    // and -3, and -3 leads. The stable sort keeps renderers of equal height in the order given.
    for (engine::Renderer* r : still) byHeight.emplace_back(-r->bounds().max().y, r);
    std::stable_sort(byHeight.begin(), byHeight.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<engine::Renderer*> renderers;
    renderers.reserve(still.size());
    for (const auto& [height, r] : byHeight) renderers.push_back(r);

    // Cubes are recognised by the mesh object itself, not its shape; another mesh that looks like
    // a cube still gets drawn but hides nothing.
    const engine::Mesh* cube = engine::Mesh::Primitive("Cube").get();
    BoxGrid grid;
    std::vector<int> boxOf(renderers.size(), -1);
    int boxes = 0;
    float lowest = 0.0f;
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        const float low = renderers[i]->bounds().min().y;
        // Taken before the cube checks, since every renderer counts towards the lowest point. The
        // first one sets it, so a scene entirely above 0 is not measured from 0.
        lowest = i == 0 ? low : std::min(lowest, low);
        if (renderers[i]->mesh().get() != cube) continue;
        const glm::mat4& m = renderers[i]->transform()->localToWorldMatrix();
        if (!AxisAligned(glm::mat3(m))) continue;
        // Two opposite corners are enough for an axis-aligned box. A turn or a mirroring can swap
        // which is smaller, hence the min and max below.
        const glm::vec3 p = glm::vec3(m * glm::vec4(-0.5f, -0.5f, -0.5f, 1.0f));
        const glm::vec3 q = glm::vec3(m * glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
        boxOf[i] = boxes++;
        grid.Add(boxOf[i], {glm::min(p, q), glm::max(p, q)});
    }

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    // Maps a mesh's vertex to its place in the batch, -1 while it has none. It is reset for each
    // renderer and after each sub-mesh.
    std::vector<std::int64_t> remap;
    glm::vec3 lo(0.0f), hi(0.0f);
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        const engine::Renderer& r = *renderers[i];
        const engine::Mesh& mesh = *r.mesh();
        const glm::mat4& m = r.transform()->localToWorldMatrix();
        const glm::mat3 m3(m);
        // Squared lengths of the matrix columns, that is, the squared scale along each local axis,
        // used below to keep normals upright under uneven scale.
        const glm::vec3 scale2(glm::dot(m3[0], m3[0]), glm::dot(m3[1], m3[1]),
                               glm::dot(m3[2], m3[2]));
        const auto& v = mesh.vertices();
        const auto& n = mesh.normals();
        remap.assign(v.size(), -1);
        const auto& materials = r.sharedMaterials();
        for (int s = 0; s < mesh.subMeshCount(); ++s) {
            const std::array<std::uint8_t, 4> color = PackedColor(MaterialColor(materials, s));
            const auto& tris = mesh.GetTriangles(s);
            // One or two indices left over at the end do not make a triangle and are ignored.
            for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
                glm::vec3 w[3];
                for (int k = 0; k < 3; ++k) {
                    const engine::Vector3 p = v[tris[t + k]];
                    w[k] = glm::vec3(m * glm::vec4(p.x, p.y, p.z, 1.0f));
                }
                // Clockwise from the front, in our left-handed convention.
                const glm::vec3 face = glm::cross(w[1] - w[0], w[2] - w[0]);
                const float length = glm::length(face);
                // A triangle without area has no direction, and dividing by its length would give
                // NaN.
                if (length <= 0.0f) continue;
                float sign = 0.0f;
                const int axis = AxisOf(face / length, sign);
                // Drops faces that look straight down within kUnderside of the lowest point. Such
                // a face is level, so the height of one corner stands for all three.
                if (axis == 1 && sign < 0 && w[0].y < lowest + kUnderside) continue;
                // The triangle's bounding rectangle is tested, not its exact shape, so both halves
                // of a square face get the same answer. A renderer that is no box passes -1, which
                // equals no index, and is checked against all the boxes.
                if (axis >= 0 && boxes > 0 &&
                    grid.Covered(boxOf[i], glm::min(glm::min(w[0], w[1]), w[2]),
                                 glm::max(glm::max(w[0], w[1]), w[2]), axis, sign))
                    continue;
                for (int k = 0; k < 3; ++k) {
                    const std::uint32_t source = tris[t + k];
                    // Vertices are added only when a kept triangle first uses them, so those of
                    // hidden faces alone take no room, and later triangles share them.
                    if (remap[source] < 0) {
                        remap[source] = static_cast<std::int64_t>(vertices.size());
                        const engine::Vector3 ln = source < n.size() ? n[source] : engine::Vector3::up();
                        // Dividing by the squared scale before applying the matrix gives the
                        // inverse transpose for a turn with scale. Scaled by (2, 1, 1), the normal
                        // (1, 1, 0) becomes (0.25, 1, 0) and then (0.5, 1, 0), at right angles to
                        // the stretched surface along (2, -1, 0).
                        const glm::vec3 wn = glm::normalize(m3 * (glm::vec3(ln.x, ln.y, ln.z) / scale2));
                        Vertex out{{w[k].x, w[k].y, w[k].z}, {wn.x, wn.y, wn.z},
                                   {color[0], color[1], color[2], color[3]}};
                        // The first vertex replaces the zeros lo and hi start with, which would
                        // otherwise stretch the box to the origin.
                        if (vertices.empty()) lo = hi = w[k];
                        lo = glm::min(lo, w[k]);
                        hi = glm::max(hi, w[k]);
                        vertices.push_back(out);
                    }
                    indices.push_back(static_cast<std::uint32_t>(remap[source]));
                }
            }
            // A vertex shared by two sub-meshes takes each one's colour.
            std::fill(remap.begin(), remap.end(), -1);
        }
    }
    // Bounds takes a centre and a full size. With no triangles kept, it is an empty box at the
    // origin.
    bounds_ = engine::Bounds((engine::Vector3(lo.x, lo.y, lo.z) + engine::Vector3(hi.x, hi.y, hi.z)) * 0.5f,
                             engine::Vector3(hi.x - lo.x, hi.y - lo.y, hi.z - lo.z));
    // Has to come before the index upload: the element buffer binding belongs to the vertex array,
    // and ebo_ is not bound by name here.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // glBufferData replaces the former contents, so Build can be repeated on the same buffers.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                 vertices.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    indexCount_ = static_cast<GLsizei>(indices.size());
}

void StaticBatch::Draw() const {
    if (indexCount_ == 0) return;
    // The vertices are already in world space, so the model matrix the shaders read from
    // attributes must change nothing.
    SetIdentityModel();
    glBindVertexArray(vao_);
    glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}

}  // namespace cupslide
