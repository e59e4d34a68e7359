#include "game/blocks/part_drag.h"

#include <algorithm>
#include <cmath>

#include "engine/core/component_registry.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/serialize/fields.h"
#include "game/blocks/board_view.h"
#include "game/blocks/part_select.h"
#include "game/blocks/quad_drag.h"
#include "game/blocks/reach_and_drop.h"

void PartDrag::Init() {
    engine::Transform* parent = transform()->parent();
    bool onBoard = true;
    for (const auto& cell : _lQuadDrag) {
        if (!cell) continue;
        cell->Init(parent);
        if (!cell->QuadCurrent()) {
            onBoard = false;
            engine::Debug::LogError(name() + ": " + cell->name() +
                                    " lies over no free board cell; the block stays out of play");
        }
    }
    if (!onBoard) return;
    for (const auto& cell : _lQuadDrag)
        if (cell) cell->PartDrag = this;
    PlaceOnFirstCell();
}

void PartDrag::OnSetDragStart() {
    _pickedUpAt = transform()->position();
    for (const auto& cell : _lQuadDrag)
        if (cell) cell->CheckWhenStartDrag();
    PlayOneShot(_clipTap);
}

namespace {

// The board a board cell belongs to.
const PartSelect* BoardOf(const Quad& boardCell) {
    const engine::Transform* parent = boardCell.transform()->parent();
    return parent ? parent->GetComponent<PartSelect>() : nullptr;
}

// One way along one board axis, as the sliding rule walks it.
struct Heading {
    TypeDirQuad ahead;   // the side the block moves towards
    TypeDirQuad behind;  // the opposite side
    float sign;          // +1 towards growing coordinates, -1 towards shrinking ones
    float engine::Vector3::*axis;
};

constexpr Heading kRight{TypeDirQuad::Right, TypeDirQuad::Left, 1.0f, &engine::Vector3::x};
constexpr Heading kLeft{TypeDirQuad::Left, TypeDirQuad::Right, -1.0f, &engine::Vector3::x};
constexpr Heading kUp{TypeDirQuad::Top, TypeDirQuad::Bottom, 1.0f, &engine::Vector3::z};
constexpr Heading kDown{TypeDirQuad::Bottom, TypeDirQuad::Top, -1.0f, &engine::Vector3::z};

// The first cell, in cell order, whose next board cell that way is missing or taken and that
// is not more than 0.05 behind the centre of its own board cell holds the block there.
void HoldOnAxis(const std::vector<engine::Ref<QuadDrag>>& cells, const Heading& h,
                engine::Vector3& pos) {
    constexpr float kTolerance = 0.05f;
    for (const auto& cell : cells) {
        if (!cell) continue;
        const engine::Ref<Quad> current = cell->StepBackWhenTaken(h.behind);
        if (!current) continue;
        if (const PartSelect* board = BoardOf(*current)) {
            const QuadInfo* at = current->quadBaseInfo();
            if (at && reach::CanEnter(BoardView(board->QuadMatrix()),
                                      at->MapPos + reach::StepOf(h.ahead)))
                continue;
        }
        const float cellAt = cell->transform()->position().*h.axis;
        const float boardAt = current->transform()->position().*h.axis;
        if (h.sign * (cellAt - boardAt) >= -kTolerance) {
            pos.*h.axis = boardAt - cell->offset().*h.axis;
            return;
        }
    }
}

}  // namespace

engine::Vector3 PartDrag::VectorMustMove(engine::Vector3 pos, engine::Vector3 dir) {
    for (const auto& cell : _lQuadDrag)
        if (cell) cell->FindQuadCurrent();
    // Screen x follows world x and screen up follows world +z; the two axes are independent.
    if (dir.x != 0.0f) HoldOnAxis(_lQuadDrag, dir.x > 0.0f ? kRight : kLeft, pos);
    if (dir.y != 0.0f) HoldOnAxis(_lQuadDrag, dir.y > 0.0f ? kUp : kDown, pos);
    return pos;
}

void PartDrag::OnSetQuad() {
    PlaceOnFirstCell();
    // The first cell decides where the block lands. A fast pointer can carry a block across a
    // taken cell, and the other cells may then stand on another block's cells or off the
    // board: such a drop is not taken, the block goes back to where it was picked up.
    if (!EveryCellOnAFreeBoardCell()) {
        transform()->position(_pickedUpAt);
        for (const auto& cell : _lQuadDrag)
            if (cell) cell->FindQuadCurrent();
    }
    SetWhenDropDone();
}

bool PartDrag::EveryCellOnAFreeBoardCell() {
    constexpr float kTolerance = 0.05f;
    for (const auto& cell : _lQuadDrag) {
        if (!cell) continue;
        // Adopts the board cell under the cell when that one is free; keeps the old one when not.
        cell->FindQuadCurrent();
        const engine::Ref<Quad> board = cell->QuadCurrent();
        if (!board) return false;
        const engine::Vector3 at = cell->transform()->position();
        const engine::Vector3 under = board->transform()->position();
        if (std::abs(at.x - under.x) > kTolerance || std::abs(at.z - under.z) > kTolerance)
            return false;
    }
    return true;
}

void PartDrag::PlaceOnFirstCell() {
    if (_lQuadDrag.empty() || !_lQuadDrag.front()) return;
    const QuadDrag& first = *_lQuadDrag.front();
    const engine::Ref<Quad> board = first.QuadCurrent();
    if (!board) return;
    transform()->position(board->transform()->position() - first.offset());
}

void PartDrag::SetWhenDropDone() {
    if (_isDone) return;
    for (const auto& cell : _lQuadDrag)
        if (cell) cell->CheckWhenDropDone();
    const bool allOut = std::all_of(_lQuadDrag.begin(), _lQuadDrag.end(),
                                    [](const auto& cell) { return !cell || cell->isRemove(); });
    if (allOut) {
        _isDone = true;
        for (const auto& cell : _lQuadDrag) {
            if (!cell) continue;
            if (auto board = cell->QuadCurrent())
                if (IQuadMap* b = board->quadBase()) b->SetQuadOtherCheck({});
            cell->Disable();
        }
        if (_effectDone) _effectDone->Play();
    }
    PlayOneShot(_clipDrop);
}

void PartDrag::ChangeInside() {
    const std::size_t count = std::min(info.LQuadDragInfos.size(), _lQuadDrag.size());
    for (std::size_t i = 0; i < count; ++i) {
        QuadDrag* cell = _lQuadDrag[i].get();
        if (!cell) continue;
        cell->IdInside(info.LQuadDragInfos[i].IdInside);
        cell->Init(transform()->parent());
    }
}

void PartDrag::SetInfoFromJson(std::string_view tInfo) {
    Part::SetInfoFromJson(tInfo);
    CollectQuadDrag();
    ChangeInside();
}

void PartDrag::CreateMap() {
    Part::CreateMap();
    CollectQuadDrag();
    ChangeInside();
}

void PartDrag::CollectQuadDrag() {
    _lQuadDrag.clear();
    for (const auto& quad : _lQuad)
        if (quad)
            if (QuadDrag* cell = quad->GetComponent<QuadDrag>()) _lQuadDrag.emplace_back(cell);
}

void PartDrag::RemoveQuad(engine::Ref<Quad> quad) {
    if (tearingDown()) return;
    Part::RemoveQuad(quad);
    if (quad)
        if (QuadDrag* cell = quad->GetComponent<QuadDrag>()) RemoveQuad(cell);
}

void PartDrag::RemoveQuad(QuadDrag* quadDrag) {
    auto it = std::find(_lQuadDrag.begin(), _lQuadDrag.end(), quadDrag);
    if (it == _lQuadDrag.end()) return;
    _lQuadDrag.erase(it);
    if (_lQuadDrag.empty()) gameObject()->SetActive(false);
}

void PartDrag::PlayOneShot(const std::shared_ptr<engine::AudioClip>& clip) {
    if (_audioSource && clip) _audioSource->PlayOneShot(clip);
}

void PartDrag::Serialize(engine::Fields& f) {
    Part::Serialize(f);
    f("_quadDragTemplate", _quadDragTemplate);
    f("_transSpawnQuad", _transSpawnQuad);
    f("_audioSource", _audioSource);
    f("_clipTap", _clipTap);
    f("_clipDrop", _clipDrop);
    f("_effectDone", _effectDone);
}

ENGINE_REGISTER_COMPONENT(PartDrag, "Game.Blocks.PartDrag", "game")
