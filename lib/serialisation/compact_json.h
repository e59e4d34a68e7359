#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace Wyx::Json {

// The compact text of `value`, the same characters as value.dump() writes, several times
// faster for what level records hold: long texts (a container's cell list) and many numbers.
// Throws nlohmann::json::type_error, as dump() does, for a text that is not valid UTF-8.
std::string CompactJsonText(const nlohmann::ordered_json& value);

}  // namespace Wyx::Json
