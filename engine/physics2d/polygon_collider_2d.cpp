/*
 * Keeps the enabled polygon colliders in one list sorted by instance ID and tests circles against
 * their outlines. OnEnable and OnDisable maintain the list, and Physics2D::OverlapCircle walks it,
 * filters by layer and stops at the first collider whose OverlapsCircle agrees. Outlines are
 * stored in local space and transformed anew for each test, so a moved object needs no upkeep
 * here.
 */
#include "engine/physics2d/polygon_collider_2d.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/layer_mask.h"
#include "engine/serialize/fields.h"

namespace engine {
namespace {

// The enabled 2D colliders of the running scene, in the order they were made.
std::vector<PolygonCollider2D*>& All() {
    static std::vector<PolygonCollider2D*> all;
    return all;
}

float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float lengthSquared = ab.x * ab.x + ab.y * ab.y;
    // The position of the nearest point along the segment, 0 at a and 1 at b. For p (1, 2), a (0,
    // 0) and b (4, 0) it is 4 / 16 = 0.25, so the nearest point is (1, 0) at distance 2. Equal end
    // points would divide by zero, so a is used.
    float t = lengthSquared > 0.0f ? ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / lengthSquared : 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    const Vector2 closest = a + ab * t;
    return std::hypot(p.x - closest.x, p.y - closest.y);
}

}  // namespace

void PolygonCollider2D::OnEnable() {
    auto& all = All();
    // Inserting in ID order keeps the list sorted even when colliders are enabled in another
    // order.
    const auto at = std::upper_bound(all.begin(), all.end(), this, [](const auto* a, const auto* b) {
        return a->GetInstanceID() < b->GetInstanceID();
    });
    all.insert(at, this);
}

void PolygonCollider2D::OnDisable() {
    auto& all = All();
    // Does nothing when the collider is not listed.
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

const std::vector<Vector2>& PolygonCollider2D::GetPath(int index) const {
    if (index < 0 || index >= pathCount())
        throw std::out_of_range("path " + std::to_string(index) + " of " + std::to_string(pathCount()));
    return paths_[static_cast<std::size_t>(index)];
}

void PolygonCollider2D::SetPath(int index, std::vector<Vector2> points) {
    if (index < 0) throw std::out_of_range("path " + std::to_string(index));
    // Setting path 2 on a collider without paths leaves 0 and 1 empty. Growing the list can
    // invalidate references that GetPath returned.
    if (index >= pathCount()) paths_.resize(static_cast<std::size_t>(index) + 1);
    paths_[static_cast<std::size_t>(index)] = std::move(points);
}

bool PolygonCollider2D::OverlapsCircle(Vector2 point, float radius) const {
    // One flag serves all paths, so an outline drawn within another cuts a hole.
    bool inside = false;
    for (const auto& path : paths_) {
        std::vector<Vector2> world;
        world.reserve(path.size());
        for (Vector2 p : path) {
            // The world z is dropped, which projects a tilted object's outline onto the x–y plane.
            const Vector3 w = transform()->TransformPoint({p.x, p.y, 0.0f});
            world.push_back({w.x, w.y});
        }
        for (std::size_t i = 0, n = world.size(); i < n; ++i) {
            const Vector2 a = world[i];
            // The modulo joins the last point to the first, closing the outline.
            const Vector2 b = world[(i + 1) % n];
            if (DistanceToSegment(point, a, b) <= radius) return true;
            // Counts edges crossed by a ray running toward +x from the point. Testing one end with
            // > and the other with <= counts a shared corner once, and it skips level edges, whose
            // b.y - a.y would be a zero divisor.
            if ((a.y > point.y) != (b.y > point.y) &&
                point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
                inside = !inside;
        }
    }
    return inside;
}

void PolygonCollider2D::Serialize(Fields& f) {
    f("paths", paths_);
}

PolygonCollider2D* Physics2D::OverlapCircle(Vector2 point, float radius, int layerMask) {
    // The list is sorted by ID, so the first match is the earliest made collider.
    for (PolygonCollider2D* c : All()) {
        if (!LayerMask(layerMask).Contains(c->gameObject()->layer())) continue;
        if (c->OverlapsCircle(point, radius)) return c;
    }
    return nullptr;
}

}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::PolygonCollider2D, "engine.PolygonCollider2D", "engine")
