#pragma once

#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layer_mask.h"
#include "game/blocks/quad_drag_info.h"
#include "game/board/quad_base.h"

class Coffe;
class PartDrag;

// A cell of a block, carrying one cup. It tracks the board cell under it (its counterpart),
// which the sliding rule reads while the block is held, and on each drop it registers again
// and sends its cup out through an open gate of its content id.
class QuadDrag : public QuadBase<QuadDragInfo> {
    ENGINE_COMPONENT(QuadDrag)
  public:
    // Sets the cell up in its block: finds and takes the board cell under it, keeps its offset
    // from the block and shows its cup. `transOtherParent` is the block's parent, where the cup
    // goes when it leaves.
    void Init(engine::Transform* transOtherParent);
    using QuadBase<QuadDragInfo>::Init;  // the cell set-up every board and block cell shares
    // The board cell under the cell, as last found.
    engine::Ref<Quad> QuadCurrent() const { return _quadOtherCheckCurrent; }
    // Adopts the board cell under the cell when that board cell is empty.
    void FindQuadCurrent();
    // The block is picked up: the board cell under the cell is free while it is held.
    void CheckWhenStartDrag();
    // The board neighbour on side `typeDir` of the current board cell, stepping back once
    // towards `typeGet` first when the current board cell is taken.
    engine::Ref<Quad> GetQuadConnectDrag(TypeDirQuad typeDir, TypeDirQuad typeGet);
    // The first half of that: when the current board cell is taken, step back once towards
    // `typeGet`; the current board cell afterwards.
    engine::Ref<Quad> StepBackWhenTaken(TypeDirQuad typeGet);

    // The drop check of this cell: register on the board cell under it, then send the cup
    // out when that board cell has an open gate of the cell's content id.
    void CheckWhenDropDone();
    bool isRemove() const { return _isRemove; }
    // Switches the cell off for good: it cannot be picked and shows nothing.
    void Disable();
    // Drops the link to a cell of the same block and redraws the edge.
    void RemoveConnect(const engine::Ref<Quad>& quad);

    // Cell position minus block position, taken at initialisation.
    engine::Vector3 offset() const { return _offset; }
    int IdInside() const { return info.IdInside; }
    void IdInside(int id) { info.IdInside = id; }

    // The owning block, set when the block initialises; none before.
    engine::Ref<::PartDrag> PartDrag;
    bool isDisable = false;

    void Serialize(engine::Fields& f) override;

  protected:
    // The edge, seam, end parts and corners, from the neighbours inside the block.
    void BorderSet() override;

  private:
    void SendCupOut(const GateOut& gate);

    engine::Ref<Coffe> _coffeCurrent;
    engine::LayerMask _layerQuadCheck;
    engine::Vector3 _offset;
    engine::Ref<engine::BoxCollider> _boxCol;
    engine::Ref<engine::Transform> _transParentOther;
    engine::Ref<engine::GameObject> _all;
    engine::Ref<engine::ParticleSystem> _effectDisable;
    bool _isRemove = false;
    engine::Ref<engine::GameObject> _cornerLB;
    engine::Ref<engine::GameObject> _cornerRB;
    engine::Ref<engine::GameObject> _cornerTR;
    engine::Ref<engine::GameObject> _cornerTL;
};
