/*
 * Switches the parts of a block cell's side on and off from the flags alone; the content id and
 * the plain-look flag are ignored.
 */
#include "game/board/border_quad_drag.h"

#include "engine/core/component_registry.h"
#include "engine/serialize/fields.h"
#include "game/board/show_part.h"

void BorderQuadDrag::Init(int, bool, bool active) {
    // The flags are opposite, so a repeated call swaps edge and seam.
    ShowPart(_border, active);
    ShowPart(_otherBorder, !active);
}

void BorderQuadDrag::ActiveOtherBorder(bool active1, bool active2) {
    ShowPart(_otherBorder1, active1);
    ShowPart(_otherBorder2, active2);
}

void BorderQuadDrag::Serialize(engine::Fields& f) {
    f("_border", _border);
    f("_otherBorder", _otherBorder);
    f("_otherBorder1", _otherBorder1);
    f("_otherBorder2", _otherBorder2);
}

ENGINE_REGISTER_COMPONENT(BorderQuadDrag, "Game.Board.BorderQuadDrag", "game")
