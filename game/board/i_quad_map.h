#pragma once

#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector2_int.h"
#include "game/board/gate_out.h"
#include "game/board/type_dir_quad.h"

class Quad;
class PartSelect;
struct PartInfo;
template <class T>
class Part;

// What other code may ask of a cell. Cells are reached only through their Quad handle; this is
// the handle's view of the cell component. The bodies here are the fallbacks of a cell that
// does not care; every cell of the game replaces them all.
class IQuadMap {
  public:
    using DestroyCallback = std::function<void(engine::Ref<Quad>)>;

    virtual ~IQuadMap() = default;

    // No cell of the other layer rests on (or under) this one.
    virtual bool IsEmpty() const = 0;
    // The connected cells, in connection order (the list itself).
    virtual std::vector<engine::Ref<Quad>>& LQuadConnect() = 0;
    // The connected cells that are empty, in connection order.
    virtual std::vector<engine::Ref<Quad>> LQuadCanMove() { return {}; }
    virtual void RemovePart() {}
    virtual void SetInside(bool) {}
    virtual void AddConnectedQuad(engine::Ref<Quad>) {}
    // The neighbour on side `typeDir`, or none.
    virtual engine::Ref<Quad> GetQuadConnect(TypeDirQuad) { return {}; }
    virtual void ResetQuad() {}
    virtual void Init(engine::Vector2Int, DestroyCallback) {}
    virtual void Init(Part<PartInfo>*) {}
    virtual void Init(PartSelect*) {}
    virtual void DestroyThis() {}
    virtual void SetQuadOtherCheck(engine::Ref<Quad>) {}
    // The open gate for content id `idType`; false (and a default gate) when there is none.
    virtual bool GetDirOut(GateOut& gateOut, int) {
        gateOut = GateOut{};
        return false;
    }
    virtual void CreateMap(bool isCreateMap) = 0;
};
