#pragma once

#include <string_view>

#include "engine/core/game_object.h"

namespace lib::tuvo::Extension {

// The object of the child found under `obj` by name or slash-separated path, or none.
engine::GameObject* GetChildWithName(const engine::GameObject& obj, std::string_view name);

}  // namespace lib::tuvo::Extension
