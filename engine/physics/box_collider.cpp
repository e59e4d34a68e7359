#include "engine/physics/box_collider.h"

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/physics/physics.h"
#include "engine/serialize/fields.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(BoxCollider, "engine.BoxCollider", "engine")

BoxCollider::BoxCollider() {
    WatchTransform(true);
}

// Normally the collider has left the index in OnDisable; a scene torn down without
// callbacks still must not leave it behind.
BoxCollider::~BoxCollider() {
    Physics::Remove(this);
}

void BoxCollider::center(Vector3 c) {
    center_ = c;
    Physics::MarkMoved(this);
}

void BoxCollider::size(Vector3 s) {
    size_ = s;
    Physics::MarkMoved(this);
}

OrientedBox BoxCollider::worldBox() const {
    const Transform* t = transform();
    return OrientedBox(t->TransformPoint(center_), Vector3::Scale(size_, t->lossyScale()) * 0.5f,
                       t->rotation());
}

Bounds BoxCollider::bounds() const {
    const OrientedBox box = worldBox();
    return Bounds(box.center, box.AxisAlignedExtents() * 2.0f);
}

void BoxCollider::Serialize(Fields& f) {
    f("center", center_);
    f("size", size_);
}

// Only a running scene enables components, so templates never reach the index.
void BoxCollider::OnEnable() {
    Physics::Add(this);
}

void BoxCollider::OnDisable() {
    Physics::Remove(this);
}

void BoxCollider::OnTransformChanged() {
    Physics::MarkMoved(this);
}

void BoxCollider::OnLayerChanged() {
    Physics::LayerChanged(this);
}

}  // namespace engine
