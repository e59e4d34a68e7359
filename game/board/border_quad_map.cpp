/*
 * Picks the plain rim or the gate look for a side of a board cell and colours a gate from its
 * content definition. The definitions come from GlobalData, so they must be loaded before a gate
 * is set up.
 */
#include "game/board/border_quad_map.h"

#include <string>

#include "engine/core/component_registry.h"
#include "engine/core/log.h"
#include "engine/serialize/fields.h"
#include "game/board/global_data.h"
#include "game/board/show_part.h"
#include "game/visual/color_material.h"

void BorderQuadMap::Init(int id, bool isDf, bool active) {
    ShowPart(_borderMain, isDf);
    ShowPart(_borderGate, !isDf);
    if (!isDf) {
        const ScriptableObjjInside* def = GlobalData::GetScriptableObjjInside(id);
        // A gate of an unknown content keeps the gate look's own material.
        if (!def || !def->materialBorder)
            engine::Debug::LogError("gate on " + name() + ": content id " + std::to_string(id) +
                                    " has no definition with a gate material");
        else if (ColorMaterial* colour = _colorMaterial.get())
            colour->ChangeColor(def->materialBorder);
    }
    // This acts on the whole piece, so a side that ends up hidden has still had its look and
    // colour set.
    gameObject()->SetActive(active);
}

void BorderQuadMap::Serialize(engine::Fields& f) {
    f("_colorMaterial", _colorMaterial);
    f("_borderMain", _borderMain);
    f("_borderGate", _borderGate);
}

ENGINE_REGISTER_COMPONENT(BorderQuadMap, "Game.Board.BorderQuadMap", "game")
