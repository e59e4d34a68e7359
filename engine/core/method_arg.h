#pragma once

#include <string>
#include <variant>

namespace engine {

// The one argument a method called by name may take: event lists wired in data can pass a
// bool, int, float or text to the method they name.
using MethodArg = std::variant<std::monostate, bool, int, float, std::string>;

}  // namespace engine
