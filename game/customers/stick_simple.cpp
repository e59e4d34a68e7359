/*
 * Applies the colours of the content id before it switches the figure to the sitting state.
 */
#include "game/customers/stick_simple.h"

#include "engine/core/component_registry.h"

void StickSimple::InitInSeat(int idType) {
    Init(idType);
    ChangeState(AnimationState::Sit, -1.0f);
}

ENGINE_REGISTER_COMPONENT(StickSimple, "Game.Customers.StickSimple", "game")
