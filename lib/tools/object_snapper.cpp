/*
 * Searches for a 2D collider around the object and moves the object onto it, remembering what it
 * snapped to. The old target is dropped before the search, so after a miss snappedTo() gives null
 * and the object stays put.
 */
#include "lib/tools/object_snapper.h"

#include "engine/core/component_registry.h"
#include "engine/core/transform.h"
#include "engine/physics2d/polygon_collider_2d.h"
#include "engine/serialize/fields.h"

namespace lib::tuvo::SnapSystem {

void ObjectSnapper::TrySnapToTarget() {
    gojToSnap.reset();
    const engine::Vector3 at = transform()->position();
    engine::PolygonCollider2D* hit = engine::Physics2D::OverlapCircle({at.x, at.y}, snapRadius, snapLayer);
    if (!hit) return;
    gojToSnap = engine::Ref<engine::GameObject>(hit->gameObject());
    // Takes over z as well, although the search used only x and y.
    transform()->position(hit->transform()->position());
}

void ObjectSnapper::Serialize(engine::Fields& f) {
    f("snapRadius", snapRadius);
    f("snapLayer", snapLayer);
}

}  // namespace lib::tuvo::SnapSystem

ENGINE_REGISTER_COMPONENT(lib::tuvo::SnapSystem::ObjectSnapper, "lib.tuvo.SnapSystem.ObjectSnapper", "lib")
