#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "lib/serialisation/record_json.h"
#include "lib/serialisation/safe_json.h"

namespace lib::tuvo::PersistentDataObject {

// A family of stored values that share a key prefix and differ by a suffix: the full key is
// prefix + "_" + suffix. Values are kept as JSON text: a record as its JSON object, a number,
// text or bool as that JSON value (a bare integer is written as its digits and reads back).
template <class T>
class PrefsValueAdditionSuffixes {
  public:
    PrefsValueAdditionSuffixes(std::string key, T defaultValue)
        : key(std::move(key)), defaultValue(std::move(defaultValue)) {}

    // The value stored under the suffix; the default while there is none, or (with a warning,
    // the entry left as it is) when the stored text is no JSON of a T.
    T GetValue(std::string_view suffixes) const {
        const std::string full = GetPrefKey(suffixes);
        if (!engine::PlayerPrefs::HasKey(full)) return defaultValue;
        if (auto value = FromJsonText(engine::PlayerPrefs::GetString(full))) return *std::move(value);
        engine::Debug::LogWarning("Failed to deserialize PlayerPrefs key '" + full +
                                  "' from JSON. Using default value.");
        return defaultValue;
    }

    // Stores the JSON text of `value` under the suffix. No notification.
    void SetValue(std::string_view suffixes, int value) {
        engine::PlayerPrefs::SetString(GetPrefKey(suffixes), nlohmann::ordered_json(value).dump());
    }

  private:
    std::string GetPrefKey(std::string_view suffixes) const {
        return key + "_" + std::string(suffixes);
    }

    static std::optional<T> FromJsonText(const std::string& text) {
        const auto parsed = Wyx::Json::SafeJson::Parse(text);
        if (!parsed.value) return std::nullopt;
        const nlohmann::ordered_json& json = *parsed.value;
        T fresh{};
        if constexpr (Wyx::Json::record_detail::HasVisit<T>) {
            if (!Wyx::Json::RecordFromJson(json, fresh)) return std::nullopt;
        } else if constexpr (std::is_same_v<T, bool>) {
            if (!json.is_boolean()) return std::nullopt;
            fresh = json.get<bool>();
        } else if constexpr (std::is_integral_v<T>) {
            if (!Wyx::Json::record_detail::IntegerFromJson(json, fresh)) return std::nullopt;
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!json.is_number()) return std::nullopt;
            fresh = json.get<T>();
        } else {
            static_assert(std::is_same_v<T, std::string>, "a record, number, bool or text");
            if (!json.is_string()) return std::nullopt;
            fresh = json.get<std::string>();
        }
        return fresh;
    }

    std::string key;
    T defaultValue;
};

}  // namespace lib::tuvo::PersistentDataObject
