#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/particles/particle_system.h"
#include "game/blocks/part.h"
#include "game/blocks/part_drag_info.h"

class QuadDrag;

// A movable block: its cells carry the cups. While held it slides over empty board cells
// only; on release it settles on the grid and runs its drop check, sending cups out through
// matching gates; once every cup has left it is done and frees its board cells.
class PartDrag : public Part<PartDragInfo> {
    ENGINE_COMPONENT(PartDrag)
  public:
    // Binds the cells to the board cells under them and puts the block on the grid. A block
    // with a cell over no free board cell stays where it is and cannot be picked (one error
    // line).
    void Init();
    // Picked up: the cells leave their board cells.
    void OnSetDragStart();
    // The sliding rule: `pos` is where the pointer would put the block, `dir` the pointer's
    // screen movement since the last anchor; on each axis the block is held at the centre of
    // the last free board cell in the direction of motion.
    engine::Vector3 VectorMustMove(engine::Vector3 pos, engine::Vector3 dir);
    // Released: settle so that the first cell sits on its board cell, then run the drop check.
    void OnSetQuad();
    // Every cell registers again and delivers what it can; a block whose cups have all left
    // becomes done.
    void SetWhenDropDone();
    // Gives the cells the contents listed in the block record, in cell order.
    void ChangeInside();

    void SetInfoFromJson(std::string_view tInfo) override;
    void CreateMap() override;

    const std::vector<engine::Ref<QuadDrag>>& LQuadDrag() const { return _lQuadDrag; }
    bool isDone() const { return _isDone; }

    void Serialize(engine::Fields& f) override;

  protected:
    void RemoveQuad(engine::Ref<Quad> quad) override;

  private:
    void RemoveQuad(QuadDrag* quadDrag);
    void CollectQuadDrag();
    // Puts the block where its first cell sits on that cell's board cell.
    void PlaceOnFirstCell();
    // Whether every cell stands on the centre of a board cell that no other block holds (the
    // cells take those board cells as their current ones).
    bool EveryCellOnAFreeBoardCell();
    void PlayOneShot(const std::shared_ptr<engine::AudioClip>& clip);

    engine::Ref<QuadDrag> _quadDragTemplate;
    std::vector<engine::Ref<QuadDrag>> _lQuadDrag;
    engine::Ref<engine::Transform> _transSpawnQuad;
    engine::Ref<engine::AudioSource> _audioSource;
    std::shared_ptr<engine::AudioClip> _clipTap;
    std::shared_ptr<engine::AudioClip> _clipDrop;
    bool _isDone = false;
    engine::Vector3 _pickedUpAt;  // where the block stood when it was last picked up
    engine::Ref<engine::ParticleSystem> _effectDone;
};
