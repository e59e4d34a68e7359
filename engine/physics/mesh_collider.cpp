/*
 * Lists the mesh as the collider's one serialized field and registers the component under its
 * name.
 */
#include "engine/physics/mesh_collider.h"

#include "engine/core/component_registry.h"
#include "engine/serialize/fields.h"

namespace engine {

void MeshCollider::Serialize(Fields& f) {
    f("sharedMesh", sharedMesh);
}

}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::MeshCollider, "engine.MeshCollider", "engine")
