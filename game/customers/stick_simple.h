#pragma once

#include "game/customers/stick_base.h"
#include "game/customers/stick_move_info.h"

// The customer figure of the queue; a level file may also place one with its own record.
class StickSimple : public StickBase<StickMoveInfo> {
    ENGINE_COMPONENT(StickSimple)
  public:
    // Wears the colours of `idType`, then sits.
    void InitInSeat(int idType);
};
