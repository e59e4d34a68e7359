#pragma once

#include <optional>
#include <string_view>

#include "engine/math/vector2.h"

namespace engine {
class Button;
}

namespace cupslide {

// The controls of the game's screens as a player finds them: by what they do. `method` is a
// call as the scene wires it to a control's click ("GamePlayCtl.NextLevel"); the control is
// the first button in scene order, on an active object and interactable, whose click list
// calls it.
engine::Button* FindControl(std::string_view method);
// The centre of that control on the screen, in pixels from the bottom left; none when no
// control shown calls `method`.
std::optional<engine::Vector2> ControlCentre(std::string_view method);

}  // namespace cupslide
