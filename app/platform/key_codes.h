#pragma once

#include <SDL2/SDL_keycode.h>

#include "engine/core/input.h"

namespace cupslide {

// The engine's key for an SDL key; None for keys the engine does not know.
engine::KeyCode ToKeyCode(SDL_Keycode key);

}  // namespace cupslide
