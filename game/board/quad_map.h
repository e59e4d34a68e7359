#pragma once

#include "engine/core/ref.h"
#include "game/board/quad_base.h"
#include "game/board/quad_map_info.h"

// A cell of the board. It draws the board's rim where it has no neighbour (plain sides and
// outer corners), draws its open exit gates in their content colours, and finds the open gate
// for a content id when a block is dropped on it.
class QuadMap : public QuadBase<QuadMapInfo> {
    ENGINE_COMPONENT(QuadMap)
  public:
    // Draws the rim and then the gates; run by the board container after every connection pass.
    void CreateMap(bool isCreateMap) override;
    // The first gate, in authoring order, that lies on the rim and accepts `idType`.
    bool GetDirOut(GateOut& gateOut, int idType) override;

    void Serialize(engine::Fields& f) override;

  protected:
    void BorderSet() override;

  private:
    BorderQuad* GetBorderQuad(TypeDirQuad typeDirQuad) const;

    engine::Ref<engine::GameObject> _cornerLB;
    engine::Ref<engine::GameObject> _cornerRB;
    engine::Ref<engine::GameObject> _cornerTR;
    engine::Ref<engine::GameObject> _cornerTL;
};
