/*
 * Finds a cell's component and record on first use and keeps what it found; a failed lookup is
 * tried again on the next call.
 */
#include "game/board/quad.h"

#include "engine/core/component_registry.h"
#include "engine/serialize/fields.h"
#include "game/board/i_cell_record.h"
#include "game/board/quad_info.h"

IQuadMap* Quad::quadBase() {
    if (!_iQuadMap) _iQuadMap = GetComponent<IQuadMap>();
    return _iQuadMap.get();
}

QuadInfo* Quad::quadBaseInfo() {
    if (!cellRecord_) {
        if (!_iInfo) _iInfo = GetComponent<Wyx::Plugin::IInFo>();
        if (!_iInfo) return nullptr;
        // Casts across to a sibling interface; null when the record's owner is not a cell.
        cellRecord_ = dynamic_cast<ICellRecord*>(_iInfo.get());
        if (!cellRecord_) return nullptr;
    }
    return &cellRecord_->CellRecord();
}

void Quad::Serialize(engine::Fields& f) {
    f("_iQuadMap", _iQuadMap);
    f("_iInfo", _iInfo);
}

ENGINE_REGISTER_COMPONENT(Quad, "Game.Board.Quad", "game")
