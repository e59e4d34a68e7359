#pragma once

#include <vector>

#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/math/ray.h"
#include "engine/math/vector3.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/raycast_hit.h"

namespace engine {

class BoxCollider;

// Queries against the box colliders of the running scene. Only colliders that are enabled
// and on active objects take part; a collider is found only if its layer is in `layerMask`.
// Colliders live in a spatial index that follows their transforms, so a query costs what
// lies near it, not what the scene holds elsewhere.
class Physics {
  public:
    // The closest collider the ray enters within maxDistance (inclusive). A collider the ray
    // starts inside is not hit. Of colliders hit at the same distance, the one created first
    // wins. False (and `hit` unchanged) when nothing is hit.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        int layerMask = LayerMask::kEverything);

    // Every collider that overlaps the box (touching counts), ordered by creation of the
    // collider components: a collider created earlier comes first (GetInstanceID ascending),
    // whatever its place in the index or the order it was enabled in.
    static std::vector<BoxCollider*> OverlapBox(Vector3 center, Vector3 halfExtents,
                                                Quaternion orientation = Quaternion::identity(),
                                                int layerMask = LayerMask::kEverything);

  private:
    friend class BoxCollider;
    // Upkeep of the index by the colliders themselves.
    static void Add(BoxCollider* collider);
    static void Remove(BoxCollider* collider);
    static void MarkMoved(BoxCollider* collider);
    static void LayerChanged(BoxCollider* collider);
    // Brings the index up to date with the colliders that moved since the last query.
    static void PlaceMoved();
};

}  // namespace engine
