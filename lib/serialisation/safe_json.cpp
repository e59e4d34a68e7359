#include "lib/serialisation/safe_json.h"

#include <algorithm>
#include <cstring>

#include "engine/core/log.h"
#include "lib/serialisation/fast_json_parse.h"

namespace Wyx::Json {
namespace {

// The deepest nesting of arrays and objects in `text`, counting brackets outside strings. For
// text the parser accepts this is the exact depth; for any other text the parser refuses it
// anyway. Measuring before nlohmann reads a text lets it build the tree without a callback per
// value, which would make it several times slower.
int NestingDepth(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p < end) {
        const char c = *p++;
        if (c == '"') {
            // The string ends at the next quote after an even run of backslashes; the texts
            // are mostly strings, so they are crossed with memchr rather than byte by byte.
            for (;;) {
                const char* quote = static_cast<const char*>(
                    std::memchr(p, '"', static_cast<std::size_t>(end - p)));
                if (!quote) return deepest;
                std::size_t backslashes = 0;
                while (quote - backslashes > p &&
                       quote[-1 - static_cast<std::ptrdiff_t>(backslashes)] == '\\')
                    ++backslashes;
                p = quote + 1;
                if (backslashes % 2 == 0) break;
            }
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
    // The fast reader refuses exactly what nlohmann refuses, and deeper nesting too; it does not
    // say why, so a refused text is measured and then given to nlohmann for the line, column
    // and cause.
    if (std::optional<json> value = FastJsonParse(text, MaxDepth)) return {std::move(value), {}};
    if (NestingDepth(text) > MaxDepth)
        return {std::nullopt, "nesting is deeper than " + std::to_string(MaxDepth) + " levels"};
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
