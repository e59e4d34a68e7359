#pragma once

#include "engine/core/action.h"

// Game events between the board and the level controller, which hold no references to each
// other. Static only: the hub lives as long as the process.
class EventInGame {
  public:
    EventInGame() = delete;

    // Raised by a block cell after each cup it sends out; the level controller checks for a win.
    static inline engine::Action<> CheckWin;
    // Declared for the level flow; nothing raises or listens to it yet.
    static inline engine::Action<> aNextLevel;
};
