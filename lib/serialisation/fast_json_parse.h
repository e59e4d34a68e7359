#pragma once

#include <cstddef>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace Wyx::Json {

// Parses `text` into exactly the value nlohmann::ordered_json::parse gives for it (same types,
// key order, duplicate keys resolved the same way), or none for every text that parse refuses.
// Level texts are parsed on every load; this reads strings in whole runs and numbers directly,
// several times faster than nlohmann's character-by-character lexer. It says only whether the
// text reads, not why: callers that need the reason ask nlohmann for it.
//
// Texts with arrays and objects nested more than `maxDepth` deep (counting empty ones) are
// refused too. The parser keeps its own stack, so nesting never costs call-stack depth.
std::optional<nlohmann::ordered_json> FastJsonParse(
    std::string_view text, std::size_t maxDepth = std::numeric_limits<std::size_t>::max());

}  // namespace Wyx::Json
