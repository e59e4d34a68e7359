/*
 * Answers typed lookups of configuration values from two layers: override texts held in memory,
 * and a JSON document read from the resource folder. Each getter gives Get two converters, one per
 * layer. Get first has Loaded bring the document in line with the current resource path, then
 * tries the overrides and, if the key is not there, walks the document with Find. All calls share
 * the single State.
 */
#include "engine/core/settings.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <type_traits>

#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/resources/resources.h"

namespace engine {
namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

struct State {
    // Path of the last load attempt, successful or not; empty until the first one.
    std::optional<fs::path> loadedFrom;
    Json values = Json::object();
    // The transparent comparator lets a string_view key be looked up without building a string.
    std::map<std::string, std::string, std::less<>> overrides;
};

State& GetState() {
    static State state;
    return state;
}

fs::path SettingsFile() {
    return Resources::Root() / "settings.json";
}

// Starts from an empty object, so each early return leaves every file lookup on its fallback and
// nothing of the previous document survives.
void Load(State& state, const fs::path& file) {
    // Recorded before anything can fail, so a missing or broken file is tried once and reported
    // once, not again on each lookup.
    state.loadedFrom = file;
    state.values = Json::object();
    std::error_code ec;
    // The error_code form does not throw. A missing file is normal and logs nothing.
    if (!fs::exists(file, ec)) return;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // A failed open leaves the input stream in error. An empty file gets past this test but then
    // fails to parse.
    if (!in) {
        Debug::LogError("Settings: cannot read " + file.string() + "; using defaults");
        return;
    }
    // With exceptions turned off, a syntax error comes back as a discarded value.
    auto json = Json::parse(text.str(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Debug::LogError("Settings: " + file.string() +
                        " is not a valid JSON object; using defaults");
        return;
    }
    state.values = std::move(json);
}

State& Loaded() {
    State& state = GetState();
    const fs::path file = SettingsFile();
    // An empty optional differs from any path, so this also triggers the first load.
    if (state.loadedFrom != file) Load(state, file);
    return state;
}

// The value at a dotted key, or null when some step of the path is missing.
const Json* Find(const Json& root, std::string_view key) {
    const Json* node = &root;
    // For "a.b" the first pass looks up "a" and drops two characters, the second looks up "b" and
    // returns. A member whose own name contains a dot can't be reached.
    while (true) {
        const auto dot = key.find('.');
        const auto name = key.substr(0, dot);
        if (!node->is_object()) return nullptr;
        const auto it = node->find(name);
        if (it == node->end()) return nullptr;
        node = &*it;
        if (dot == std::string_view::npos) return node;
        key.remove_prefix(dot + 1);
    }
}

// Accepts the text only if the number uses all of it: for int, "12" gives 12, while "12px", an
// empty text and an out-of-range value give nothing.
template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const auto* end = text.data() + text.size();
    std::from_chars_result result;
    if constexpr (std::is_floating_point_v<T>)
        result = NumberFromChars(text.data(), end, value);
    else
        result = std::from_chars(text.data(), end, value);
    const auto [ptr, ec] = result;
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::optional<bool> ParseBool(std::string_view text) {
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return std::nullopt;
}

// Looks the key up in the overrides, then in the file. `fromText` reads an override,
// `fromJson` a file value; either gives nothing for a value of the wrong type.
template <typename T, typename FromText, typename FromJson>
T Get(std::string_view key, T fallback, std::string_view typeName, FromText fromText,
      FromJson fromJson) {
    State& state = Loaded();
    if (const auto it = state.overrides.find(key); it != state.overrides.end()) {
        // An override that can't be read ends in the fallback; the file's value is not tried.
        if (auto value = fromText(it->second)) return *value;
        Debug::LogError("Settings: the override of \"" + std::string(key) + "\" is not " +
                        std::string(typeName) + ": \"" + it->second + "\"; using the default");
        return fallback;
    }
    const Json* json = Find(state.values, key);
    if (!json) return fallback;
    if (auto value = fromJson(*json)) return *value;
    // Loaded has run by now, so loadedFrom holds a path.
    Debug::LogError("Settings: \"" + std::string(key) + "\" in " + state.loadedFrom->string() +
                    " is not " + std::string(typeName) + "; using the default");
    return fallback;
}

}  // namespace

// An override is text already and always passes; a file value must be a JSON string, so a number
// there is refused rather than converted.
std::string Settings::GetString(std::string_view key, std::string_view fallback) {
    return Get<std::string>(
        key, std::string(fallback), "a text",
        [](const std::string& text) { return std::optional<std::string>(text); },
        [](const Json& json) -> std::optional<std::string> {
            if (!json.is_string()) return std::nullopt;
            return json.get<std::string>();
        });
}

int Settings::GetInt(std::string_view key, int fallback) {
    return Get<int>(
        key, fallback, "an integer", ParseNumber<int>, [](const Json& json) -> std::optional<int> {
            // The library also counts unsigned values as integers, so they are taken first, while
            // their full range can still be compared. For example 3000000000 is above the int
            // maximum of 2147483647 and gives the fallback.
            if (json.is_number_unsigned()) {
                const auto v = json.get<std::uint64_t>();
                if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
                    return std::nullopt;
                return static_cast<int>(v);
            }
            // A number written with a fraction, even 2.0, is not an integer here.
            if (!json.is_number_integer()) return std::nullopt;
            const auto v = json.get<std::int64_t>();
            if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
                return std::nullopt;
            return static_cast<int>(v);
        });
}

float Settings::GetFloat(std::string_view key, float fallback) {
    return Get<float>(key, fallback, "a number", ParseNumber<float>,
                      [](const Json& json) -> std::optional<float> {
                          // Whole numbers count too: 3 in the file reads as 3.0.
                          if (!json.is_number()) return std::nullopt;
                          return json.get<float>();
                      });
}

bool Settings::GetBool(std::string_view key, bool fallback) {
    return Get<bool>(key, fallback, "true or false", ParseBool,
                     [](const Json& json) -> std::optional<bool> {
                         // Stricter than the override text: a 1 in the file is a number and is
                         // refused.
                         if (!json.is_boolean()) return std::nullopt;
                         return json.get<bool>();
                     });
}

// The text is stored unchecked; one of the wrong type shows up as an error when a getter reads it.
void Settings::Override(std::string_view key, std::string value) {
    GetState().overrides.insert_or_assign(std::string(key), std::move(value));
}

void Settings::ClearOverrides() {
    GetState().overrides.clear();
}

// Loads even if the path is unchanged, and leaves the overrides alone.
void Settings::Reload() {
    Load(GetState(), SettingsFile());
}

}  // namespace engine
