/*
 * Answers ray and box queries from a grid of box colliders shared by the whole process. Colliders
 * enter and leave it through Add and Remove, and their moves are merely noted by MarkMoved; each
 * query first calls PlaceMoved, so it sees current placements. The grid proposes candidates, the
 * exact box tests and the layer mask decide, and ties and result order follow the order value
 * stored with each entry.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider_grid.h"

namespace engine {
namespace {

// Holds plain pointers and owns no collider, so a collider must be removed before it is destroyed.
struct World {
    ColliderGrid grid;
    std::vector<BoxCollider*> moved;                  // colliders whose index place is stale
    std::vector<std::pair<int, BoxCollider*>> found;  // scratch of OverlapBox, by order
};

// Never destroyed: colliders of a scene torn down at exit may still leave it.
World& TheWorld() {
    static World* world = new World;
    return *world;
}

}  // namespace

void Physics::Add(BoxCollider* c) {
    // A handle of 0 or more means the collider is in the grid, which makes a second Add harmless.
    if (c->indexHandle_ >= 0) return;
    c->indexHandle_ =
        TheWorld().grid.Insert(c, c->gameObject()->layer(), c->GetInstanceID(), c->worldBox());
}

void Physics::Remove(BoxCollider* c) {
    if (c->indexHandle_ < 0) return;
    World& w = TheWorld();
    // A collider waiting to be placed must leave the list too, or PlaceMoved would later use its
    // pointer with a handle that is gone.
    if (c->moved_) {
        w.moved.erase(std::find(w.moved.begin(), w.moved.end(), c));
        c->moved_ = false;
    }
    w.grid.Erase(c->indexHandle_);
    c->indexHandle_ = -1;
}

void Physics::LayerChanged(BoxCollider* c) {
    // A collider outside the grid needs nothing here, because Add reads the layer afresh.
    if (c->indexHandle_ >= 0) TheWorld().grid.SetLayer(c->indexHandle_, c->gameObject()->layer());
}

// Placing a collider again waits for the next query: a transform may change many times in a
// frame, and reading its world placement re-arms the change notice.
void Physics::MarkMoved(BoxCollider* c) {
    // The flag keeps a collider in the list at most once, however often it moves between queries;
    // Remove counts on this when it erases a single element.
    if (c->indexHandle_ < 0 || c->moved_) return;
    c->moved_ = true;
    TheWorld().moved.push_back(c);
}

void Physics::PlaceMoved() {
    World& w = TheWorld();
    for (BoxCollider* c : w.moved) {
        c->moved_ = false;
        w.grid.Move(c->indexHandle_, c->worldBox());
    }
    w.moved.clear();
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    const auto finite = [](Vector3 v) {
        return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
    };
    // Infinity is allowed for maxDistance but not in the ray itself; a NaN maxDistance fails the
    // comparison.
    if (!finite(ray.origin) || !finite(ray.direction) || ray.direction == Vector3::zero() ||
        !(maxDistance >= 0.0f))
        return false;
    PlaceMoved();
    World& w = TheWorld();
    const LayerMask mask(layerMask);
    float closest = Mathf::Infinity;
    Vector3 bestNormal;
    const ColliderGrid::Entry* best = nullptr;
    w.grid.VisitRay(ray, maxDistance, closest, [&](const ColliderGrid::Entry& p) {
        float distance;
        Vector3 normal;
        if (!w.grid.box(p.handle).Raycast(ray, maxDistance, distance, normal)) return;
        if (!mask.Contains(p.layer)) return;
        // The grid need not visit colliders in creation order, so an equal distance is settled by
        // the lower order. With hits at 3.0 from orders 7 and 4, order 4 wins whichever comes
        // first.
        if (distance < closest || (best && distance == closest && p.order < best->order)) {
            closest = distance;
            best = &p;
            bestNormal = normal;
        }
    });
    if (!best) return false;
    // The caller's hit is first written here, after success is certain, so a miss leaves it
    // untouched.
    BoxCollider* c = best->collider;
    hit.collider = c;
    hit.transform = c->transform();
    hit.point = ray.GetPoint(closest);
    hit.normal = bestNormal;
    hit.distance = closest;
    return true;
}

std::vector<BoxCollider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents,
                                              Quaternion orientation, int layerMask) {
    PlaceMoved();
    World& w = TheWorld();
    const LayerMask mask(layerMask);
    // Normalized because the overlap test needs unit axes.
    const OrientedBox query(center, halfExtents, orientation.normalized());
    // The grid is searched by the query's world bounds, which for a turned box cover more than the
    // box itself.
    const Vector3 reach = query.AxisAlignedExtents();
    const bool uprightQuery = query.IsAxisAligned();
    // The scratch list is emptied but not freed, so later queries can reuse its memory. It is
    // shared, so two queries must not run at once.
    w.found.clear();
    w.grid.VisitBounds(center - reach, center + reach, [&](const ColliderGrid::Entry& p) {
        // Two upright boxes whose bounds meet overlap: only turned ones need the exact test.
        const bool overlaps =
            (uprightQuery && p.axisAligned) || OrientedBox::Overlap(query, w.grid.box(p.handle));
        if (overlaps && mask.Contains(p.layer)) w.found.emplace_back(p.order, p.collider);
    });
    // Grid order depends on where colliders lie, so the hits are sorted by order before the keys
    // are dropped.
    std::sort(w.found.begin(), w.found.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<BoxCollider*> out;
    out.reserve(w.found.size());
    for (const auto& f : w.found) out.push_back(f.second);
    return out;
}

}  // namespace engine
