/*
 * Runs the container's loader first, because the cell list is empty until the record is read.
 */
#include "game/blocks/part_select.h"

#include "engine/core/component_registry.h"

void PartSelect::SetInfoFromJson(std::string_view tInfo) {
    Part::SetInfoFromJson(tInfo);
    for (const auto& quad : _lQuad)
        if (IQuadMap* cell = CellOf(quad)) cell->Init(this);
}

ENGINE_REGISTER_COMPONENT(PartSelect, "Game.Blocks.PartSelect", "game")
