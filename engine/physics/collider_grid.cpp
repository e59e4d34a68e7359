#include "engine/physics/collider_grid.h"

namespace engine {

int ColliderGrid::CellOf(float coordinate) {
    return static_cast<int>(std::floor(coordinate / kCellSize));
}

ColliderGrid::Key ColliderGrid::KeyOf(int x, int y, int z) {
    constexpr Key kBias = Key{1} << 20;
    constexpr Key kMask = (Key{1} << 21) - 1;
    return (((static_cast<Key>(x) + kBias) & kMask) << 42) |
           (((static_cast<Key>(y) + kBias) & kMask) << 21) |
           ((static_cast<Key>(z) + kBias) & kMask);
}

bool ColliderGrid::CellRange(Vector3 min, Vector3 max, int lo[3], int hi[3]) {
    constexpr float kReach = kMaxCellIndex * kCellSize;
    for (int i = 0; i < 3; ++i) {
        // Written so that NaN fails too.
        if (!(min[i] > -kReach && max[i] < kReach && min[i] <= max[i])) return false;
        lo[i] = CellOf(min[i]);
        hi[i] = CellOf(max[i]);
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
        stamp_ = 1;
    }
    return stamp_;
}

int ColliderGrid::Insert(BoxCollider* collider, int order, const OrientedBox& box) {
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
    p.collider = collider;
    p.order = order;
    p.box = box;
    const Vector3 e = box.AxisAlignedExtents();
    p.min = box.center - e;
    p.max = box.center + e;
    Link(handle);
    ++count_;
    return handle;
}

void ColliderGrid::Move(int handle, const OrientedBox& box) {
    Proxy& p = proxies_[handle];
    const Vector3 e = box.AxisAlignedExtents();
    const Vector3 min = box.center - e, max = box.center + e;
    p.box = box;
    int lo[3], hi[3];
    const bool same = !p.oversized && CellRange(min, max, lo, hi) && lo[0] == p.cellLo[0] &&
                      lo[1] == p.cellLo[1] && lo[2] == p.cellLo[2] && hi[0] == p.cellHi[0] &&
                      hi[1] == p.cellHi[1] && hi[2] == p.cellHi[2];
    if (same) {
        p.min = min;
        p.max = max;
        return;
    }
    Unlink(handle);
    p.min = min;
    p.max = max;
    Link(handle);
}

void ColliderGrid::Erase(int handle) {
    Unlink(handle);
    proxies_[handle] = Proxy{};
    freeSlots_.push_back(handle);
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
    if (!CellRange(p.min, p.max, p.cellLo, p.cellHi) ||
        CellCount(p.cellLo, p.cellHi) > kMaxCellsPerBox) {
        p.oversized = true;
        oversized_.push_back(handle);
        return;
    }
    p.oversized = false;
    const bool empty = occupiedLo_[0] > occupiedHi_[0];
    for (int i = 0; i < 3; ++i) {
        occupiedLo_[i] = empty ? p.cellLo[i] : std::min(occupiedLo_[i], p.cellLo[i]);
        occupiedHi_[i] = empty ? p.cellHi[i] : std::max(occupiedHi_[i], p.cellHi[i]);
    }
    for (int x = p.cellLo[0]; x <= p.cellHi[0]; ++x)
        for (int y = p.cellLo[1]; y <= p.cellHi[1]; ++y)
            for (int z = p.cellLo[2]; z <= p.cellHi[2]; ++z)
                cells_[KeyOf(x, y, z)].push_back(handle);
}

void ColliderGrid::Unlink(int handle) {
    Proxy& p = proxies_[handle];
    auto removeFrom = [handle](std::vector<int>& list) {
        auto it = std::find(list.begin(), list.end(), handle);
        if (it == list.end()) return;
        *it = list.back();
        list.pop_back();
    };
    if (p.oversized) {
        removeFrom(oversized_);
        return;
    }
    for (int x = p.cellLo[0]; x <= p.cellHi[0]; ++x)
        for (int y = p.cellLo[1]; y <= p.cellHi[1]; ++y)
            for (int z = p.cellLo[2]; z <= p.cellHi[2]; ++z) {
                auto it = cells_.find(KeyOf(x, y, z));
                if (it == cells_.end()) continue;
                removeFrom(it->second);
                if (it->second.empty()) cells_.erase(it);
            }
}

}  // namespace engine
