/*
 * Maintains the grid that lists colliders by the cells their bounds cover. Each box has a proxy,
 * addressed by its handle, which holds the master entry and the cell range it was linked with; the
 * cells hold copies of that entry. Link and Unlink are the pair that add and remove those copies,
 * and Insert, Move and Erase are built on them. Any change to an entry must therefore reach every
 * copy, or queries would read old data.
 */
#include "engine/physics/collider_grid.h"

namespace engine {

// Packs three 21-bit fields. The bias makes negative indices non-negative (-1 becomes 2^20 - 1),
// so indices from -2^20 to 2^20 - 1 get distinct keys. Bit 63 stays clear, so no key equals the
// table's all-ones empty marker.
ColliderGrid::Key ColliderGrid::KeyOf(int x, int y, int z) {
    constexpr Key kBias = Key{1} << 20;
    constexpr Key kMask = (Key{1} << 21) - 1;
    return (((static_cast<Key>(x) + kBias) & kMask) << 42) |
           (((static_cast<Key>(y) + kBias) & kMask) << 21) |
           ((static_cast<Key>(z) + kBias) & kMask);
}

namespace {
// Stops short of 2^20 cells so that the half-cell shift and the rounding below stay within the
// range KeyOf can pack.
constexpr float kReach = ((1 << 20) - 2) * ColliderGrid::kCellSize;

// Written so that NaN fails too.
bool WithinReach(float min, float max) {
    return min > -kReach && max < kReach && min <= max;
}
}  // namespace

bool ColliderGrid::ListedCells(Vector3 min, Vector3 max, int lo[3], int hi[3]) {
    for (int i = 0; i < 3; ++i) {
        if (!WithinReach(min[i], max[i])) return false;
        lo[i] = static_cast<int>(std::floor(CellCoordinate(min[i])));
        // A unit box at 0 spans coordinates 0 to 1 and gets only cell 0. The max keeps a flat box
        // lying on a border in one cell instead of none.
        hi[i] = std::max(lo[i], static_cast<int>(std::ceil(CellCoordinate(max[i]))) - 1);
    }
    return true;
}

bool ColliderGrid::QueriedCells(Vector3 min, Vector3 max, int lo[3], int hi[3]) {
    for (int i = 0; i < 3; ++i) {
        if (!WithinReach(min[i], max[i])) return false;
        // A query from -0.5 to 0.5 spans coordinates 0 to 1 and reads cells -1 to 1; one from -0.4
        // to 0.4 reads only cell 0.
        lo[i] = static_cast<int>(std::ceil(CellCoordinate(min[i]))) - 1;
        hi[i] = static_cast<int>(std::floor(CellCoordinate(max[i])));
    }
    return true;
}

long ColliderGrid::CellCount(const int lo[3], const int hi[3]) {
    long count = 1;
    for (int i = 0; i < 3; ++i) count *= static_cast<long>(hi[i]) - lo[i] + 1;
    return count;
}

std::uint32_t ColliderGrid::NextStamp() {
    if (++stamp_ == 0) {
        // Wrapped round: no proxy may keep a stamp that a new query could reuse.
        for (Proxy& p : proxies_) p.stamp = 0;
        // 0 is the stamp of a fresh proxy, so no query may use it.
        stamp_ = 1;
    }
    return stamp_;
}

int ColliderGrid::Insert(BoxCollider* collider, int layer, int order, const OrientedBox& box) {
    int handle;
    if (!freeSlots_.empty()) {
        handle = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        handle = static_cast<int>(proxies_.size());
        proxies_.emplace_back();
    }
    Proxy& p = proxies_[handle];
    p = Proxy{};
    p.entry.collider = collider;
    p.entry.layer = layer;
    p.entry.order = order;
    p.entry.handle = handle;
    p.box = box;
    p.entry.axisAligned = box.IsAxisAligned();
    const Vector3 e = box.AxisAlignedExtents();
    p.entry.min = box.center - e;
    p.entry.max = box.center + e;
    // Must come last, since Link copies the finished entry into the cells.
    Link(handle);
    ++count_;
    return handle;
}

void ColliderGrid::Move(int handle, const OrientedBox& box) {
    Proxy& p = proxies_[handle];
    const Vector3 e = box.AxisAlignedExtents();
    p.box = box;
    p.entry.axisAligned = box.IsAxisAligned();
    p.entry.min = box.center - e;
    p.entry.max = box.center + e;
    // Kept in locals because Unlink still needs the old range stored in the proxy.
    int lo[3], hi[3];
    const bool same = !p.oversized && ListedCells(p.entry.min, p.entry.max, lo, hi) &&
                      std::equal(lo, lo + 3, p.cellLo) && std::equal(hi, hi + 3, p.cellHi);
    if (!same) {
        Unlink(handle);
        Link(handle);
        return;
    }
    // Same cells: only the copies they hold change.
    for (int x = lo[0]; x <= hi[0]; ++x)
        for (int y = lo[1]; y <= hi[1]; ++y)
            for (int z = lo[2]; z <= hi[2]; ++z) {
                // Never null here: Link listed this box in each of these cells.
                CellList& list = *cells_.Find(KeyOf(x, y, z));
                for (int i = 0; i < list.size(); ++i)
                    if (list[i].handle == handle) list[i] = p.entry;
            }
}

void ColliderGrid::SetLayer(int handle, int layer) {
    proxies_[handle].entry.layer = layer;
    Move(handle, proxies_[handle].box);  // refreshes the copies the cells hold
}

void ColliderGrid::Erase(int handle) {
    Unlink(handle);
    // Resetting clears the collider pointer, which is how VisitAll recognises a free slot.
    proxies_[handle] = Proxy{};
    freeSlots_.push_back(handle);
    // Removing the last box is also what resets the occupied range, which otherwise only grows.
    if (--count_ == 0) Clear();
}

void ColliderGrid::Clear() {
    proxies_.clear();
    freeSlots_.clear();
    cells_.clear();
    oversized_.clear();
    count_ = 0;
    for (int i = 0; i < 3; ++i) {
        occupiedLo_[i] = 0;
        occupiedHi_[i] = -1;
    }
}

void ColliderGrid::Link(int handle) {
    Proxy& p = proxies_[handle];
    // The count is read only once ListedCells has filled the range. An 8 x 8 x 8 block of cells is
    // exactly 512 and still listed; 9 x 8 x 8 goes to the short list.
    if (!ListedCells(p.entry.min, p.entry.max, p.cellLo, p.cellHi) ||
        CellCount(p.cellLo, p.cellHi) > kMaxCellsPerBox) {
        p.oversized = true;
        oversized_.push_back(handle);
        return;
    }
    p.oversized = false;
    // Taken before the loop, whose first pass already changes the values tested here.
    const bool empty = occupiedLo_[0] > occupiedHi_[0];
    for (int i = 0; i < 3; ++i) {
        occupiedLo_[i] = empty ? p.cellLo[i] : std::min(occupiedLo_[i], p.cellLo[i]);
        occupiedHi_[i] = empty ? p.cellHi[i] : std::max(occupiedHi_[i], p.cellHi[i]);
    }
    for (int x = p.cellLo[0]; x <= p.cellHi[0]; ++x)
        for (int y = p.cellLo[1]; y <= p.cellHi[1]; ++y)
            for (int z = p.cellLo[2]; z <= p.cellHi[2]; ++z)
                cells_[KeyOf(x, y, z)].push_back(p.entry);
}

void ColliderGrid::Unlink(int handle) {
    Proxy& p = proxies_[handle];
    if (p.oversized) {
        oversized_.erase(std::find(oversized_.begin(), oversized_.end(), handle));
        return;
    }
    for (int x = p.cellLo[0]; x <= p.cellHi[0]; ++x)
        for (int y = p.cellLo[1]; y <= p.cellHi[1]; ++y)
            for (int z = p.cellLo[2]; z <= p.cellHi[2]; ++z) {
                const Key key = KeyOf(x, y, z);
                CellList* list = cells_.Find(key);
                if (!list) continue;
                for (int i = 0; i < list->size(); ++i)
                    if ((*list)[i].handle == handle) {
                        list->SwapRemove(i);
                        break;
                    }
                // Dropping empty cells keeps cells_.size() equal to the number of filled cells,
                // which queries use to choose between walking cells and walking boxes.
                if (list->empty()) cells_.Erase(key);
            }
}

}  // namespace engine
