/*
 * Gives the base side piece empty bodies, so calls change nothing.
 */
#include "game/board/border_quad.h"

#include "engine/core/component_registry.h"

void BorderQuad::Init(int, bool, bool) {}

void BorderQuad::ActiveOtherBorder(bool, bool) {}

ENGINE_REGISTER_COMPONENT(BorderQuad, "Game.Board.BorderQuad", "game")
