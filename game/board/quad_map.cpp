/*
 * Draws one board cell's rim and gates from its neighbour links and finds the gate that lets a
 * content id out. Drawing and searching apply the same test, isHaveQuadDir, so a gate beside a
 * linked cell is neither painted nor usable. CreateMap must run again after links change, since
 * the look is not updated by itself.
 */
#include "game/board/quad_map.h"

#include "engine/core/component_registry.h"
#include "engine/core/transform.h"
#include "game/blocks/part_select.h"
#include "game/blocks/reach_and_drop.h"

void QuadMap::BorderSet() {
    QuadBase::BorderSet();
    ShowOuterCorners(_cornerLB, _cornerRB, _cornerTR, _cornerTL);
}

void QuadMap::CreateMap(bool isCreateMap) {
    QuadBase::CreateMap(isCreateMap);
    // A cell left without any neighbour asks its board to link everything again; the board
    // ignores the request while that very pass is running.
    if (_lQuadConnect.empty()) {
        engine::Transform* parent = transform()->parent();
        if (auto* board = parent ? parent->GetComponent<PartSelect>() : nullptr) board->ReConnect();
    }
    // The plain rim comes first, then the gates are set on their sides. Gates sharing a side
    // initialise the same border in authoring order.
    BorderSet();
    for (const GateOut& gate : info.lGateOut) {
        if (isHaveQuadDir(gate.Type)) continue;
        BorderQuad* border = GetBorderQuad(gate.Type);
        // Null for a diagonal gate such as TopR, or an unset border.
        if (!border) continue;
        border->Init(gate.idType, false, true);
    }
}

bool QuadMap::GetDirOut(GateOut& gateOut, int idType) {
    const GateOut* gate = reach::OpenGate(info.lGateOut, idType,
                                          [this](TypeDirQuad side) { return isHaveQuadDir(side); });
    // A failed search still overwrites gateOut with a default gate, so callers must test the
    // result.
    gateOut = gate ? *gate : GateOut{};
    return gate != nullptr;
}

BorderQuad* QuadMap::GetBorderQuad(TypeDirQuad typeDirQuad) const {
    switch (typeDirQuad) {
        case TypeDirQuad::Top:
            return _borderT.get();
        case TypeDirQuad::Bottom:
            return _borderB.get();
        case TypeDirQuad::Left:
            return _borderL.get();
        case TypeDirQuad::Right:
            return _borderR.get();
        default:
            return nullptr;
    }
}

void QuadMap::Serialize(engine::Fields& f) {
    QuadBase::Serialize(f);
    f("_cornerLB", _cornerLB);
    f("_cornerRB", _cornerRB);
    f("_cornerTR", _cornerTR);
    f("_cornerTL", _cornerTL);
}

ENGINE_REGISTER_COMPONENT(QuadMap, "Game.Board.QuadMap", "game")
