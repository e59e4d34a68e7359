#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace tools::levels {

// What is wrong with a level, one line each, against the resource folder's templates, content
// definitions and cup looks: a template that is not there, a content id without a definition
// or without a cup look, a block cell over no board cell, two blocks on one board cell, a gate
// that faces another board cell (it never opens), a cup that reaches no open gate of its colour
// (its block sliding on the board without the other blocks), a content id with cups and no open
// gate. Empty when the level is sound.
std::vector<std::string> CheckLevel(const nlohmann::ordered_json& objectList);

}  // namespace tools::levels
