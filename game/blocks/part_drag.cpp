#include "game/blocks/part_drag.h"

#include <algorithm>

#include "engine/core/component_registry.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/serialize/fields.h"
#include "game/blocks/part_select.h"
#include "game/blocks/quad_drag.h"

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
    for (const auto& cell : _lQuadDrag)
        if (cell) cell->CheckWhenStartDrag();
    PlayOneShot(_clipTap);
}

namespace {

// Where one axis of the sliding rule stops the block, if it does. `next` gives the board
// neighbour ahead of a cell, `coord` reads the axis from a position; `ahead` is +1 or -1.
template <class Next, class Coord>
bool StopOnAxis(const std::vector<engine::Ref<QuadDrag>>& cells, float ahead, Next next,
                Coord coord, float& stop) {
    constexpr float kTolerance = 0.05f;
    for (const auto& cell : cells) {
        if (!cell) continue;
        const engine::Ref<Quad> n = next(*cell);
        const IQuadMap* nextCell = n ? n->quadBase() : nullptr;
        const bool blocked = !nextCell || !nextCell->IsEmpty();
        if (!blocked) continue;
        const engine::Ref<Quad> current = cell->QuadCurrent();
        if (!current) continue;
        const float cellAt = coord(cell->transform()->position());
        const float boardAt = coord(current->transform()->position());
        if (ahead * (cellAt - boardAt) >= -kTolerance) {
            stop = boardAt - coord(cell->offset());
            return true;
        }
    }
    return false;
}

}  // namespace

engine::Vector3 PartDrag::VectorMustMove(engine::Vector3 pos, engine::Vector3 dir) {
    for (const auto& cell : _lQuadDrag)
        if (cell) cell->FindQuadCurrent();
    const auto x = [](engine::Vector3 v) { return v.x; };
    const auto z = [](engine::Vector3 v) { return v.z; };
    float stop = 0.0f;
    if (dir.x > 0.0f) {
        auto next = [](QuadDrag& c) {
            return c.GetQuadConnectDrag(TypeDirQuad::Right, TypeDirQuad::Left);
        };
        if (StopOnAxis(_lQuadDrag, 1.0f, next, x, stop)) pos.x = stop;
    } else if (dir.x < 0.0f) {
        auto next = [](QuadDrag& c) {
            return c.GetQuadConnectDrag(TypeDirQuad::Left, TypeDirQuad::Right);
        };
        if (StopOnAxis(_lQuadDrag, -1.0f, next, x, stop)) pos.x = stop;
    }
    if (dir.y > 0.0f) {
        auto next = [](QuadDrag& c) {
            return c.GetQuadConnectDrag(TypeDirQuad::Top, TypeDirQuad::Bottom);
        };
        if (StopOnAxis(_lQuadDrag, 1.0f, next, z, stop)) pos.z = stop;
    } else if (dir.y < 0.0f) {
        auto next = [](QuadDrag& c) {
            return c.GetQuadConnectDrag(TypeDirQuad::Bottom, TypeDirQuad::Top);
        };
        if (StopOnAxis(_lQuadDrag, -1.0f, next, z, stop)) pos.z = stop;
    }
    return pos;
}

void PartDrag::OnSetQuad() {
    PlaceOnFirstCell();
    SetWhenDropDone();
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
