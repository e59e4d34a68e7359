#pragma once

#include "engine/camera/camera.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/physics/layer_mask.h"

class PartDrag;

// Turns the pointer into block moves, one block at a time: a press on a block cell picks its
// block, holding drags it under the sliding rule, and letting go settles it. A press on a
// raycast target of the user interface picks nothing. Switching this object off stops all
// pointer handling.
class DragCtl : public engine::Component {
    ENGINE_COMPONENT(DragCtl)
  public:
    // The pointer's world point at the screen depth of `trans`.
    engine::Vector3 MouseWorldPosition(const engine::Transform& trans) const;

    void Serialize(engine::Fields& f) override;

  protected:
    void Start() override;
    void Update() override;

  private:
    // False when the press hit a cell that is switched off: the rest of the frame's pointer
    // handling is skipped then.
    bool Press();
    void Hold();

    engine::LayerMask _dragLayer;
    engine::Ref<PartDrag> _dragCurrent;
    engine::Vector3 _initialMousePosition;
    engine::Vector3 _offset;
    engine::Ref<engine::Camera> _mainCamera;
};
