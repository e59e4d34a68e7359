#pragma once

#include <cstdint>

namespace UI {

// The game's screens; None only before the screen controller's first frame.
enum class UIState : std::int32_t {
    None = 0,
    Menu = 1,
    Ingame = 2,
    Endgame = 3,
    Timeout = 4,
};

}  // namespace UI
