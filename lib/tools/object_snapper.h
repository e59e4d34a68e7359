#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace lib::tuvo::SnapSystem {

// Snaps its object onto a 2D collider of `snapLayer` near it.
class ObjectSnapper : public engine::Component {
    ENGINE_COMPONENT(ObjectSnapper)
  public:
    float snapRadius = 0.1f;
    int snapLayer = 0;

    // Forgets the last target; when a collider on snapLayer meets the circle of snapRadius
    // around the object's x and y, that collider's object becomes the target and this object
    // moves to its position.
    void TrySnapToTarget();
    engine::GameObject* snappedTo() const { return gojToSnap.get(); }

    void Serialize(engine::Fields& f) override;

  protected:
    engine::Ref<engine::GameObject> gojToSnap;
};

}  // namespace lib::tuvo::SnapSystem
