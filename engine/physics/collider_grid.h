#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <unordered_map>
#include <vector>

#include "engine/math/mathf.h"
#include "engine/math/ray.h"
#include "engine/math/vector3.h"
#include "engine/physics/oriented_box.h"

namespace engine {

class BoxCollider;

// The spatial index of the colliders: every box is listed in each cell of a uniform grid
// (cells of kCellSize world units) that its axis-aligned bounds touch, and a query only looks
// at the cells it covers. A query's cost therefore depends on what lies near it, not on how
// many colliders the scene holds elsewhere. Boxes too large or too far out for the grid are
// kept in a short list that every query checks.
class ColliderGrid {
  public:
    static constexpr float kCellSize = 1.0f;

    struct Proxy {
        BoxCollider* collider = nullptr;  // null for a free slot
        int order = 0;                    // result order: smaller first
        OrientedBox box;
        Vector3 min, max;  // axis-aligned bounds of `box`
        int cellLo[3] = {0, 0, 0};
        int cellHi[3] = {-1, -1, -1};
        bool oversized = false;
        std::uint32_t stamp = 0;  // last query that visited it, so each is visited once
    };

    // Adds a box; the returned handle stays valid until Erase.
    int Insert(BoxCollider* collider, int order, const OrientedBox& box);
    void Move(int handle, const OrientedBox& box);
    void Erase(int handle);
    void Clear();

    const Proxy& proxy(int handle) const { return proxies_[handle]; }
    int size() const { return count_; }

    // Calls visit(handle) once for every box whose bounds meet the box [min, max].
    template <class Visit>
    void VisitBounds(Vector3 min, Vector3 max, Visit&& visit);

    // Calls visit(handle) once for every box whose cells the ray passes within
    // [0, maxDistance], nearest cells first. `closest` is the distance of the best hit so far,
    // which visit lowers; cells beyond it are not visited.
    template <class Visit>
    void VisitRay(const Ray& ray, float maxDistance, float& closest, Visit&& visit);

  private:
    using Key = std::uint64_t;
    static constexpr int kMaxCellIndex = (1 << 20) - 1;
    // A box that would be listed in more cells than this goes to the short list instead.
    static constexpr long kMaxCellsPerBox = 512;

    static int CellOf(float coordinate);
    static Key KeyOf(int x, int y, int z);
    // The cells that [min, max] touches; false when some coordinate is out of the grid's reach.
    static bool CellRange(Vector3 min, Vector3 max, int lo[3], int hi[3]);
    static long CellCount(const int lo[3], const int hi[3]);

    void Link(int handle);
    void Unlink(int handle);
    std::uint32_t NextStamp();
    template <class Visit>
    void VisitAll(Visit&& visit);
    template <class Visit>
    void VisitCell(int x, int y, int z, Visit&& visit);

    std::vector<Proxy> proxies_;
    std::vector<int> freeSlots_;
    std::unordered_map<Key, std::vector<int>> cells_;
    std::vector<int> oversized_;
    int count_ = 0;
    std::uint32_t stamp_ = 0;
    // Cells that have held a box since the grid was last empty (rays start and stop inside).
    int occupiedLo_[3] = {0, 0, 0};
    int occupiedHi_[3] = {-1, -1, -1};
};

template <class Visit>
void ColliderGrid::VisitAll(Visit&& visit) {
    for (int h = 0; h < static_cast<int>(proxies_.size()); ++h)
        if (proxies_[h].collider) visit(h);
}

template <class Visit>
void ColliderGrid::VisitCell(int x, int y, int z, Visit&& visit) {
    const auto it = cells_.find(KeyOf(x, y, z));
    if (it == cells_.end()) return;
    for (int h : it->second) visit(h);
}

template <class Visit>
void ColliderGrid::VisitBounds(Vector3 min, Vector3 max, Visit&& visit) {
    const std::uint32_t stamp = NextStamp();
    auto once = [&](int h) {
        Proxy& p = proxies_[h];
        if (p.stamp == stamp) return;
        p.stamp = stamp;
        if (p.min.x <= max.x && p.max.x >= min.x && p.min.y <= max.y && p.max.y >= min.y &&
            p.min.z <= max.z && p.max.z >= min.z)
            visit(h);
    };
    for (int h : oversized_) once(h);
    int lo[3], hi[3];
    if (!CellRange(min, max, lo, hi) || CellCount(lo, hi) > static_cast<long>(cells_.size())) {
        // Covering more cells than are filled: walking the boxes themselves is cheaper.
        VisitAll(once);
        return;
    }
    for (int i = 0; i < 3; ++i) {
        lo[i] = std::max(lo[i], occupiedLo_[i]);
        hi[i] = std::min(hi[i], occupiedHi_[i]);
        if (lo[i] > hi[i]) return;
    }
    for (int x = lo[0]; x <= hi[0]; ++x)
        for (int y = lo[1]; y <= hi[1]; ++y)
            for (int z = lo[2]; z <= hi[2]; ++z) VisitCell(x, y, z, once);
}

// Walks the cells along the ray in order (a 3D digital differential analyser), within the
// part of the ray that crosses the filled region of the grid.
template <class Visit>
void ColliderGrid::VisitRay(const Ray& ray, float maxDistance, float& closest, Visit&& visit) {
    const std::uint32_t stamp = NextStamp();
    auto once = [&](int h) {
        Proxy& p = proxies_[h];
        if (p.stamp == stamp) return;
        p.stamp = stamp;
        visit(h);
    };
    for (int h : oversized_) once(h);
    if (occupiedLo_[0] > occupiedHi_[0]) return;

    const Vector3 o = ray.origin, d = ray.direction;
    float t0 = 0.0f, t1 = std::min(maxDistance, closest);
    for (int i = 0; i < 3; ++i) {
        const float lo = occupiedLo_[i] * kCellSize, hi = (occupiedHi_[i] + 1) * kCellSize;
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < lo || o[i] > hi) return;
            continue;
        }
        float a = (lo - o[i]) / d[i], b = (hi - o[i]) / d[i];
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
    }
    if (!(t0 <= t1)) return;

    const Vector3 start = ray.GetPoint(t0), end = ray.GetPoint(t1);
    int cell[3], step[3];
    float tNext[3], tDelta[3];
    long steps = 1;
    for (int i = 0; i < 3; ++i) {
        cell[i] = std::clamp(CellOf(start[i]), occupiedLo_[i], occupiedHi_[i]);
        steps += std::abs(std::clamp(CellOf(end[i]), occupiedLo_[i], occupiedHi_[i]) - cell[i]);
        if (d[i] > 1e-12f) {
            step[i] = 1;
            tNext[i] = ((cell[i] + 1) * kCellSize - o[i]) / d[i];
            tDelta[i] = kCellSize / d[i];
        } else if (d[i] < -1e-12f) {
            step[i] = -1;
            tNext[i] = (cell[i] * kCellSize - o[i]) / d[i];
            tDelta[i] = -kCellSize / d[i];
        } else {
            step[i] = 0;
            tNext[i] = Mathf::Infinity;
            tDelta[i] = Mathf::Infinity;
        }
    }
    if (steps > static_cast<long>(cells_.size())) {
        // A long way through a sparse grid: walking the boxes themselves is cheaper.
        VisitAll(once);
        return;
    }
    while (true) {
        VisitCell(cell[0], cell[1], cell[2], once);
        const int axis =
            tNext[0] <= tNext[1] ? (tNext[0] <= tNext[2] ? 0 : 2) : (tNext[1] <= tNext[2] ? 1 : 2);
        // A hit closer than this cell's far side cannot be beaten by any cell further on.
        if (tNext[axis] > closest || tNext[axis] > t1) return;
        cell[axis] += step[axis];
        if (cell[axis] < occupiedLo_[axis] || cell[axis] > occupiedHi_[axis]) return;
        tNext[axis] += tDelta[axis];
    }
}

}  // namespace engine
