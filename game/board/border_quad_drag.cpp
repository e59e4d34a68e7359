#include "game/board/border_quad_drag.h"

#include "engine/core/component_registry.h"
#include "engine/serialize/fields.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& part, bool show) {
    if (engine::GameObject* go = part.get()) go->SetActive(show);
}

}  // namespace

void BorderQuadDrag::Init(int, bool, bool active) {
    Show(_border, active);
    Show(_otherBorder, !active);
}

void BorderQuadDrag::ActiveOtherBorder(bool active1, bool active2) {
    Show(_otherBorder1, active1);
    Show(_otherBorder2, active2);
}

void BorderQuadDrag::Serialize(engine::Fields& f) {
    f("_border", _border);
    f("_otherBorder", _otherBorder);
    f("_otherBorder1", _otherBorder1);
    f("_otherBorder2", _otherBorder2);
}

ENGINE_REGISTER_COMPONENT(BorderQuadDrag, "Game.Board.BorderQuadDrag", "game")
