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
#include "engine/physics/cell_table.h"
#include "engine/physics/oriented_box.h"

namespace engine {

class BoxCollider;
class GameObject;

// The spatial index of the colliders: every box is listed in each cell of a uniform grid that
// its axis-aligned bounds touch, and a query only looks at the cells it covers. A query's cost
// therefore depends on what lies near it, not on how many colliders the scene holds elsewhere.
// Boxes too large or too far out for the grid are kept in a short list that every query checks.
//
// Cells are kCellSize wide and centred on whole multiples of it, as board cells are: a unit
// box on a board cell is listed in that one cell, and a small query at a cell's centre reads
// only that cell.
class ColliderGrid {
  public:
    static constexpr float kCellSize = 1.0f;

    // What a query reads first of one box. Each cell that lists the box holds a copy, so a
    // query touching an upright box reads nothing but the cells it covers; the exact shape of
    // a turned box is read from box(handle).
    struct Entry {
        Vector3 min, max;  // axis-aligned bounds of the box
        int layer = 0;     // the collider's object's layer, kept here so queries read no object
        BoxCollider* collider = nullptr;
        int order = 0;  // result order: smaller first
        int handle = -1;
        bool axisAligned = false;  // the box is its bounds
    };

    // The boxes one cell lists. The first is kept inline, beside the cell's key in the table,
    // so that a look-up reads no further memory for it: most cells list a single box.
    class CellList {
      public:
        int size() const { return size_; }
        bool empty() const { return size_ == 0; }
        Entry& operator[](int i) { return i == 0 ? first_ : more_[i - 1]; }
        const Entry& operator[](int i) const { return i == 0 ? first_ : more_[i - 1]; }
        void push_back(const Entry& e) {
            if (size_ == 0)
                first_ = e;
            else
                more_.push_back(e);
            ++size_;
        }
        // Removes entry i, putting the last one in its place.
        void SwapRemove(int i) {
            if (i != size_ - 1) (*this)[i] = (*this)[size_ - 1];
            if (size_ > 1) more_.pop_back();
            --size_;
        }

      private:
        int size_ = 0;
        Entry first_;
        std::vector<Entry> more_;
    };

    // Adds a box; the returned handle stays valid until Erase.
    int Insert(BoxCollider* collider, int layer, int order, const OrientedBox& box);
    void Move(int handle, const OrientedBox& box);
    void SetLayer(int handle, int layer);
    void Erase(int handle);
    void Clear();

    const OrientedBox& box(int handle) const { return proxies_[handle].box; }

    // Calls visit(entry) once for every box whose bounds meet the box [min, max].
    template <class Visit>
    void VisitBounds(Vector3 min, Vector3 max, Visit&& visit);

    // Calls visit(entry) once for every box whose cells the ray passes within
    // [0, maxDistance], nearest cells first (a box may be visited more than once). `closest` is
    // the distance of the best hit so far, which visit lowers; cells beyond it are not visited.
    template <class Visit>
    void VisitRay(const Ray& ray, float maxDistance, float& closest, Visit&& visit);

  private:
    using Key = std::uint64_t;
    struct Proxy {
        Entry entry;  // entry.collider is null for a free slot
        OrientedBox box;
        int cellLo[3] = {0, 0, 0};
        int cellHi[3] = {-1, -1, -1};
        bool oversized = false;
        std::uint32_t stamp = 0;  // last query that visited it, so each is visited once
    };
    static constexpr int kMaxCellIndex = (1 << 20) - 1;
    // A box that would be listed in more cells than this goes to the short list instead.
    static constexpr long kMaxCellsPerBox = 512;

    // Position in cell units: cell c covers [c, c + 1).
    static float CellCoordinate(float world) { return world / kCellSize + 0.5f; }
    static Key KeyOf(int x, int y, int z);
    // Where a box is listed: the cells its bounds cover, a far face on a cell border not
    // counting the cell beyond. False when the bounds are out of the grid's reach (or NaN).
    static bool ListedCells(Vector3 min, Vector3 max, int lo[3], int hi[3]);
    // Which cells a query of those bounds reads: also the cell before a near face on a cell
    // border, so that boxes which only touch the query are found.
    static bool QueriedCells(Vector3 min, Vector3 max, int lo[3], int hi[3]);
    static long CellCount(const int lo[3], const int hi[3]);
    static bool Meets(Vector3 aMin, Vector3 aMax, Vector3 bMin, Vector3 bMax) {
        return aMin.x <= bMax.x && aMax.x >= bMin.x && aMin.y <= bMax.y && aMax.y >= bMin.y &&
               aMin.z <= bMax.z && aMax.z >= bMin.z;
    }

    void Link(int handle);
    void Unlink(int handle);
    std::uint32_t NextStamp();
    template <class Visit>
    void VisitAll(Visit&& visit);
    const CellList* Cell(int x, int y, int z) const { return cells_.Find(KeyOf(x, y, z)); }

    std::vector<Proxy> proxies_;
    std::vector<int> freeSlots_;
    CellTable<CellList> cells_;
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
        if (proxies_[h].entry.collider) visit(h);
}

template <class Visit>
void ColliderGrid::VisitBounds(Vector3 min, Vector3 max, Visit&& visit) {
    const std::uint32_t stamp = NextStamp();
    auto once = [&](int h) {
        Proxy& p = proxies_[h];
        if (p.stamp == stamp) return;
        p.stamp = stamp;
        if (Meets(p.entry.min, p.entry.max, min, max)) visit(p.entry);
    };
    for (int h : oversized_) once(h);
    int lo[3], hi[3];
    if (!QueriedCells(min, max, lo, hi) || CellCount(lo, hi) > static_cast<long>(cells_.size())) {
        // Covering more cells than are filled: walking the boxes themselves is cheaper.
        VisitAll(once);
        return;
    }
    for (int i = 0; i < 3; ++i) {
        lo[i] = std::max(lo[i], occupiedLo_[i]);
        hi[i] = std::min(hi[i], occupiedHi_[i]);
        if (lo[i] > hi[i]) return;
    }
    // Within one cell every box is listed once: no need to mark what was seen.
    const bool single = lo[0] == hi[0] && lo[1] == hi[1] && lo[2] == hi[2];
    for (int x = lo[0]; x <= hi[0]; ++x)
        for (int y = lo[1]; y <= hi[1]; ++y)
            for (int z = lo[2]; z <= hi[2]; ++z) {
                const CellList* cell = Cell(x, y, z);
                if (!cell) continue;
                for (int i = 0; i < cell->size(); ++i) {
                    const Entry& e = (*cell)[i];
                    if (!Meets(e.min, e.max, min, max)) continue;
                    if (!single) {
                        Proxy& p = proxies_[e.handle];
                        if (p.stamp == stamp) continue;
                        p.stamp = stamp;
                    }
                    visit(e);
                }
            }
}

// Walks the cells along the ray in order (a 3D digital differential analyser), within the
// part of the ray that crosses the filled region of the grid.
// A box listed in several cells along the way may be visited more than once; testing it again
// finds the same hit, so nothing is marked.
template <class Visit>
void ColliderGrid::VisitRay(const Ray& ray, float maxDistance, float& closest, Visit&& visit) {
    auto visitProxy = [&](int h) { visit(proxies_[h].entry); };
    for (int h : oversized_) visitProxy(h);
    if (occupiedLo_[0] > occupiedHi_[0]) return;

    // In cell units: the ray is o + t d, t still in world units along the ray.
    const Vector3 o(CellCoordinate(ray.origin.x), CellCoordinate(ray.origin.y),
                    CellCoordinate(ray.origin.z));
    const Vector3 d = ray.direction / kCellSize;
    float t0 = 0.0f, t1 = std::min(maxDistance, closest);
    for (int i = 0; i < 3; ++i) {
        const float lo = static_cast<float>(occupiedLo_[i]);
        const float hi = static_cast<float>(occupiedHi_[i] + 1);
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

    int cell[3], step[3];
    float tNext[3], tDelta[3];
    long steps = 1;
    for (int i = 0; i < 3; ++i) {
        // Clamped before the conversion: a far-off origin may give a point beyond int range.
        const auto at = [&](float t) {
            return static_cast<int>(std::clamp(std::floor(o[i] + d[i] * t),
                                               static_cast<float>(occupiedLo_[i]),
                                               static_cast<float>(occupiedHi_[i])));
        };
        cell[i] = at(t0);
        steps += std::abs(at(t1) - cell[i]);
        if (d[i] > 1e-12f) {
            step[i] = 1;
            tNext[i] = (cell[i] + 1 - o[i]) / d[i];
            tDelta[i] = 1.0f / d[i];
        } else if (d[i] < -1e-12f) {
            step[i] = -1;
            tNext[i] = (cell[i] - o[i]) / d[i];
            tDelta[i] = -1.0f / d[i];
        } else {
            step[i] = 0;
            tNext[i] = Mathf::Infinity;
            tDelta[i] = Mathf::Infinity;
        }
    }
    if (steps > static_cast<long>(cells_.size())) {
        // A long way through a sparse grid: walking the boxes themselves is cheaper.
        VisitAll(visitProxy);
        return;
    }
    while (true) {
        if (const CellList* entries = Cell(cell[0], cell[1], cell[2]))
            for (int i = 0; i < entries->size(); ++i) visit((*entries)[i]);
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
