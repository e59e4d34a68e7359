#pragma once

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
// The parser keeps its own stack, so nesting costs memory in proportion to the text, never
// call-stack depth.
std::optional<nlohmann::ordered_json> FastJsonParse(std::string_view text);

}  // namespace Wyx::Json
