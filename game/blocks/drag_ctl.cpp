/*
 * Drags a block with the pointer. In each frame Update handles press, hold and release in that
 * order: Press picks the block under the pointer and stores the grab offset, Hold asks the block
 * where it may go and moves it there, and the release calls its OnSetQuad. _dragCurrent links the
 * steps: it is set by Press and cleared on release.
 */
#include "game/blocks/drag_ctl.h"

#include "engine/core/component_registry.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/serialize/fields.h"
#include "engine/ui/event_system.h"
#include "game/blocks/part_drag.h"
#include "game/blocks/quad_drag.h"

namespace {

// Pointer movement below this many pixels keeps the anchor.
constexpr float kReanchorPixels = 0.1f;

}  // namespace

void DragCtl::Start() {
    _mainCamera = engine::Camera::main();
    if (!_mainCamera)
        engine::Debug::LogError(name() + ": no main camera; blocks cannot be dragged");
}

void DragCtl::Update() {
    if (!_mainCamera) return;
    // Press returns false only for a disabled cell, which ends this frame's update. After a miss
    // the later steps still run and test _dragCurrent themselves.
    if (engine::Input::GetMouseButtonDown(0) && !Press()) return;
    if (engine::Input::GetMouseButton(0) && _dragCurrent) Hold();
    if (engine::Input::GetMouseButtonUp(0) && _dragCurrent) {
        _dragCurrent->OnSetQuad();
        _dragCurrent.reset();
    }
}

bool DragCtl::Press() {
    const engine::Vector3 pointer = engine::Input::mousePosition();
    // A press on a control of the user interface is the control's, not the board's under it.
    if (engine::EventSystem::Raycast({pointer.x, pointer.y})) return true;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(_mainCamera->ScreenPointToRay(pointer), hit,
                                  engine::Mathf::Infinity, _dragLayer))
        return true;
    QuadDrag* cell = hit.collider->GetComponent<QuadDrag>();
    if (!cell) return true;
    if (cell->isDisable) return false;
    if (!cell->PartDrag) return true;
    _dragCurrent = cell->PartDrag;
    _dragCurrent->OnSetDragStart();
    // Keeps the grip: a block at x 2 grabbed at x 2.5 gets offset -0.5, so its origin does not
    // jump to the pointer.
    _offset = _dragCurrent->transform()->position() - MouseWorldPosition(*cell->transform());
    _initialMousePosition = pointer;
    return true;
}

void DragCtl::Hold() {
    engine::Transform* block = _dragCurrent->transform();
    const engine::Vector3 pointer = engine::Input::mousePosition();
    const engine::Vector3 p = MouseWorldPosition(*block);
    const engine::Vector3 target{p.x + _offset.x, 0.0f, p.z + _offset.z};
    // Screen pixels since the last anchor, not since the press; movements too small to re-anchor
    // add up here.
    const engine::Vector3 dir = pointer - _initialMousePosition;
    block->position(_dragCurrent->VectorMustMove(target, dir));
    // Re-anchoring makes the drag relative: whatever the rule held back goes into the offset,
    // so the block follows the pointer's further movement and turns back at once.
    if (engine::Vector3::Distance(_initialMousePosition, pointer) >= kReanchorPixels) {
        // If the pointer is at x 5 and the block was held at 3, the offset becomes -2; moving back
        // to 4.8 then asks for 2.8 at once.
        _initialMousePosition = pointer;
        _offset = block->position() - MouseWorldPosition(*block);
    }
}

engine::Vector3 DragCtl::MouseWorldPosition(const engine::Transform& trans) const {
    const engine::Vector3 pointer = engine::Input::mousePosition();
    // A screen point needs a depth to become a world point; taking that of trans puts the pointer
    // level with it as the camera sees it.
    const float depth = _mainCamera->WorldToScreenPoint(trans.position()).z;
    return _mainCamera->ScreenToWorldPoint({pointer.x, pointer.y, depth});
}

void DragCtl::Serialize(engine::Fields& f) {
    f("_dragLayer", _dragLayer.value);
}

ENGINE_REGISTER_COMPONENT(DragCtl, "Game.Blocks.DragCtl", "game")
