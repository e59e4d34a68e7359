#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace Wyx::Json {

struct JsonParseResult {
    std::optional<nlohmann::ordered_json> value;
    std::string error;  // why there is no value
};

// The one way level and record texts are parsed. Texts come from files anyone can edit, so
// size and nesting are bounded: a hostile text costs at most a refusal, never a crash, a hang
// or unbounded memory.
class SafeJson {
  public:
    static constexpr std::size_t MaxTextBytes = 4u << 20;
    static constexpr int MaxDepth = 64;

    // Never throws for bad text: the value, or none and the reason.
    static JsonParseResult Parse(std::string_view text);
    // The value, or none and one error line naming `what` (e.g. "level 3").
    static std::optional<nlohmann::ordered_json> ParseOrLog(std::string_view text,
                                                            std::string_view what);
};

}  // namespace Wyx::Json
