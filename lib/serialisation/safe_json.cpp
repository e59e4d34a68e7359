#include "lib/serialisation/safe_json.h"

#include <algorithm>

#include "engine/core/log.h"
#include "lib/serialisation/fast_json_parse.h"

namespace Wyx::Json {
namespace {

// The deepest nesting of arrays and objects in `text`, counting brackets outside strings. For
// text the parser accepts this is the exact depth; for any other text the parser refuses it
// anyway. Scanning first lets the parser build the tree without a callback per value, which
// would make it several times slower.
int NestingDepth(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

JsonParseResult SafeJson::Parse(std::string_view text) {
    using json = nlohmann::ordered_json;
    if (text.size() > MaxTextBytes)
        return {std::nullopt, "text of " + std::to_string(text.size()) + " bytes is over the " +
                                  std::to_string(MaxTextBytes) + " byte limit"};
    if (NestingDepth(text) > MaxDepth)
        return {std::nullopt, "nesting is deeper than " + std::to_string(MaxDepth) + " levels"};
    if (std::optional<json> value = FastJsonParse(text)) return {std::move(value), {}};
    // The fast parser refuses exactly what nlohmann refuses; nlohmann names the line, column
    // and cause.
    try {
        return {json::parse(text.begin(), text.end()), {}};
    } catch (const json::exception& e) {
        return {std::nullopt, e.what()};
    }
}

std::optional<nlohmann::ordered_json> SafeJson::ParseOrLog(std::string_view text,
                                                           std::string_view what) {
    JsonParseResult result = Parse(text);
    if (!result.value)
        engine::Debug::LogError(std::string(what) + " is not readable JSON: " + result.error);
    return std::move(result.value);
}

}  // namespace Wyx::Json
