#pragma once

#include "engine/core/component.h"
#include "engine/math/bounds.h"
#include "engine/math/vector3.h"
#include "engine/physics/oriented_box.h"

namespace engine {

class Fields;

// A box that physics queries find: `size` and `center` in the object's local space, turned
// into world space by its Transform (rotation and scale). Its layer is its GameObject's layer.
// Only colliders that are enabled, on active objects of the running scene, are found.
class BoxCollider final : public Component {
    ENGINE_COMPONENT(BoxCollider)
  public:
    BoxCollider();
    ~BoxCollider() override;

    Vector3 center() const { return center_; }
    void center(Vector3 c);
    Vector3 size() const { return size_; }
    void size(Vector3 s);

    // The box in world space.
    OrientedBox worldBox() const;
    // The axis-aligned world box that holds it.
    Bounds bounds() const;

    void Serialize(Fields& f) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;
    void OnLayerChanged() override;

  private:
    friend class Physics;
    Vector3 center_{};
    Vector3 size_ = Vector3::one();
    int indexHandle_ = -1;  // place in the spatial index while it is found by queries
    bool moved_ = false;    // waiting to be placed again in the index
};

}  // namespace engine
