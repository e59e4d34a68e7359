/*
 * Ties one cell of a movable block to the board cell under it and sends its cup out when a gate
 * takes it. The current board cell is the shared state: a physics probe sets it, the sliding rule
 * may step it back, and the drop check registers this cell there. Picking up ends the registration
 * but keeps the reference, so a drag has a cell to start from. A drop registers again, asks for a
 * gate, starts the cup's animation and then reports the count and the win check.
 */
#include "game/blocks/quad_drag.h"

#include "engine/core/component_registry.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "engine/serialize/fields.h"
#include "engine/tween/tween.h"
#include "game/blocks/coffe.h"
#include "game/blocks/part_drag.h"
#include "game/customers/spawn_people.h"
#include "game/flow/level_ctl.h"
#include "game/blocks/part_select.h"
#include "game/board/show_part.h"
#include "game/flow/event_in_game.h"
#include "game/flow/event_ui_in_game.h"

namespace {

// Half-size of the probe that finds the board cell under a block cell.
constexpr float kProbeHalfExtent = 0.1f;

// The unit step on the board plane towards side `side` of a cell.
engine::Vector3 SideStep(TypeDirQuad side) {
    switch (side) {
        case TypeDirQuad::Top:
            return {0.0f, 0.0f, 1.0f};
        case TypeDirQuad::Bottom:
            return {0.0f, 0.0f, -1.0f};
        case TypeDirQuad::Left:
            return {-1.0f, 0.0f, 0.0f};
        case TypeDirQuad::Right:
            return {1.0f, 0.0f, 0.0f};
        // Other values give no step, so a cup sent that way only rises in place.
        default:
            return engine::Vector3::zero();
    }
}

}  // namespace

void QuadDrag::Init(engine::Transform* transOtherParent) {
    FindQuadCurrent();
    engine::Transform* block = transform()->parent();
    // The block later places itself at board cell minus offset. With the block at x 5 and this
    // cell at x 6, the offset is 1, and landing on a board cell at x 8 puts the block at x 7.
    _offset = transform()->position() - (block ? block->position() : engine::Vector3::zero());
    if (Coffe* cup = _coffeCurrent.get()) cup->Init(info.IdInside);
    if (IQuadMap* board = CellOf(_quadOtherCheckCurrent)) board->SetQuadOtherCheck(_quadCtl);
    _transParentOther = transOtherParent;
}

void QuadDrag::FindQuadCurrent() {
    const engine::Vector3 half{kProbeHalfExtent, kProbeHalfExtent, kProbeHalfExtent};
    for (engine::BoxCollider* collider : engine::Physics::OverlapBox(
             transform()->position(), half, engine::Quaternion::identity(), _layerQuadCheck)) {
        engine::Transform* parent = collider->transform()->parent();
        Quad* quad = parent ? parent->GetComponent<Quad>() : nullptr;
        if (!quad) continue;
        // The first collider whose parent is a cell decides, and the search ends there. When that
        // cell is taken, or nothing is hit, the previous board cell stays current.
        if (IQuadMap* board = quad->quadBase(); board && board->IsEmpty())
            _quadOtherCheckCurrent = quad;
        return;
    }
}

void QuadDrag::CheckWhenStartDrag() {
    if (IQuadMap* board = CellOf(_quadOtherCheckCurrent)) board->SetQuadOtherCheck({});
}

// Steps back one cell at most. A block moving right passes Left, so a cell over a taken board cell
// falls back to its left neighbour; with no neighbour there it stays.
engine::Ref<Quad> QuadDrag::StepBackWhenTaken(TypeDirQuad typeGet) {
    IQuadMap* board = CellOf(_quadOtherCheckCurrent);
    if (board && !board->IsEmpty())
        if (auto back = board->GetQuadConnect(typeGet)) _quadOtherCheckCurrent = back;
    return _quadOtherCheckCurrent;
}

// Not a pure query: the step back may change the current board cell before the neighbour is looked
// up.
engine::Ref<Quad> QuadDrag::GetQuadConnectDrag(TypeDirQuad typeDir, TypeDirQuad typeGet) {
    IQuadMap* board = CellOf(StepBackWhenTaken(typeGet));
    return board ? board->GetQuadConnect(typeDir) : engine::Ref<Quad>{};
}

void QuadDrag::CheckWhenDropDone() {
    if (IQuadMap* previous = CellOf(_quadOtherCheckCurrent)) {
        // The registration is cleared before the probe, so that this cell does not itself make its
        // board cell count as taken.
        previous->SetQuadOtherCheck({});
        FindQuadCurrent();
        if (IQuadMap* board = CellOf(_quadOtherCheckCurrent)) board->SetQuadOtherCheck(_quadCtl);
    }
    IQuadMap* board = CellOf(_quadOtherCheckCurrent);
    // A cell whose cup has left is still registered above, so it holds its board cell until the
    // whole block is done, but it does not deliver twice.
    if (_isRemove || !board) return;
    board->SetQuadOtherCheck(_quadCtl);
    GateOut gate;
    // Without a gate the cell stays registered and asks again at the next drop.
    if (!board->GetDirOut(gate, info.IdInside)) return;
    SendCupOut(gate);
    // Set even when there was no cup to animate. The block reads this state right after its cells'
    // drop checks to decide whether it is done, without waiting for the animation.
    _isRemove = true;
    // The count falls before the win check runs, so the last cup out wins the level.
    EventUiInGame::TriggerEvent(info.IdInside, 1);
    EventInGame::CheckWin.Invoke();
}

void QuadDrag::SendCupOut(const GateOut& gate) {
    Coffe* cup = _coffeCurrent.get();
    if (!cup) return;
    const engine::Vector3 step = SideStep(gate.Type);
    // One and a half units towards the gate and half a unit up: from (2, 0, 3) through a Top gate
    // the cup lands at (2, 0.5, 4.5).
    engine::Vector3 target = transform()->position() + step * 1.5f;
    target.y += 0.5f;
    engine::Transform* cupTransform = cup->transform();
    // Taken out of the block first, so that later moves of the block do not carry the cup along.
    cupTransform->SetParent(_transParentOther.get(), true);
    // The callbacks run later, when the cup may already be destroyed, so they hold this reference
    // and test it at each stage.
    engine::Ref<Coffe> leaving(cup);
    engine::Tween::Jump(cupTransform, target, 2.0f, 1, 0.2f).OnComplete([leaving, step] {
        if (!leaving) return;
        leaving->AnimOut([leaving, step] {
            if (!leaving) return;
            // In a level with customers the cup goes to the counter; otherwise it flies off.
            LevelCtl* level = leaving->GetComponentInParent<LevelCtl>();
            if (level && level->GetComponentInChildren<SpawnPeople>()) {
                level->CoffeeAnim(leaving.get());
                return;
            }
            engine::Transform* t = leaving->transform();
            engine::Tween::Move(t, t->position() + step * 20.0f, 2.0f);
        });
    });
    cup->PlayTrail();
}

void QuadDrag::Disable() {
    isDisable = true;
    if (_boxCol) _boxCol->enabled(false);
    ShowPart(_all, false);
}

void QuadDrag::RemoveConnect(const engine::Ref<Quad>& quad) {
    if (!quad) return;
    for (auto it = _lQuadConnect.begin(); it != _lQuadConnect.end(); ++it) {
        // Cells are matched by name, so the entry found need not be the same object as the
        // argument. Its own pointer is read before the erase and then used to clear the side
        // table.
        if (!*it || (*it)->name() != quad->name()) continue;
        const Quad* linked = it->get();
        _lQuadConnect.erase(it);
        _dictQuadConnect.RemoveFirstValue(linked);
        break;
    }
    BorderSet();
}

void QuadDrag::BorderSet() {
    QuadBase::BorderSet();
    const bool t = isHaveQuadDir(TypeDirQuad::Top);
    const bool b = isHaveQuadDir(TypeDirQuad::Bottom);
    const bool l = isHaveQuadDir(TypeDirQuad::Left);
    const bool r = isHaveQuadDir(TypeDirQuad::Right);
    // A flag turns false only when both sides meeting at that corner have neighbours. With
    // neighbours at top and left only, the left border gets (false, true), the top one (true,
    // false), and the other two (true, true). The argument order differs from border to border.
    if (_borderL) _borderL->ActiveOtherBorder(!(t && l), !(b && l));
    if (_borderR) _borderR->ActiveOtherBorder(!(b && r), !(t && r));
    if (_borderT) _borderT->ActiveOtherBorder(!(t && r), !(t && l));
    if (_borderB) _borderB->ActiveOtherBorder(!(b && r), !(b && l));
    ShowOuterCorners(_cornerLB, _cornerRB, _cornerTR, _cornerTL);
}

void QuadDrag::Serialize(engine::Fields& f) {
    QuadBase::Serialize(f);
    f("_coffeCurrent", _coffeCurrent);
    f("_layerQuadCheck", _layerQuadCheck.value);
    f("_boxCol", _boxCol);
    f("_all", _all);
    f("_effectDisable", _effectDisable);
    f("_cornerLB", _cornerLB);
    f("_cornerRB", _cornerRB);
    f("_cornerTR", _cornerTR);
    f("_cornerTL", _cornerTL);
}

ENGINE_REGISTER_COMPONENT(QuadDrag, "Game.Blocks.QuadDrag", "game")
