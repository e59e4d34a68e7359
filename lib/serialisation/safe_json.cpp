#include "lib/serialisation/safe_json.h"

#include "engine/core/log.h"

namespace Wyx::Json {
namespace {

struct TooDeep {};

}  // namespace

JsonParseResult SafeJson::Parse(std::string_view text) {
    using json = nlohmann::ordered_json;
    if (text.size() > MaxTextBytes)
        return {std::nullopt, "text of " + std::to_string(text.size()) + " bytes is over the " +
                                  std::to_string(MaxTextBytes) + " byte limit"};
    // The callback sees every array and object start with the depth it opens at (0 for the
    // outermost), before anything below it is built.
    auto limitDepth = [](int depth, json::parse_event_t event, json&) {
        if ((event == json::parse_event_t::object_start ||
             event == json::parse_event_t::array_start) &&
            depth >= MaxDepth)
            throw TooDeep{};
        return true;
    };
    try {
        return {json::parse(text.begin(), text.end(), limitDepth), {}};
    } catch (const TooDeep&) {
        return {std::nullopt, "nesting is deeper than " + std::to_string(MaxDepth) + " levels"};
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
