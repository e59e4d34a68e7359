#pragma once

#include <string>
#include <utility>

#include "engine/core/action.h"
#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "lib/prefs/prefs_text.h"

namespace lib::tuvo::PersistentDataObject {

// One typed entry of the preference store: a key, a default and a change notification. It
// keeps no copy of the value: every read goes to the store, so a write by any other path (a
// direct store write, a wipe) shows at the next read. Every value is stored as a text entry
// (PrefsText gives the form).
template <class T>
class PrefsValue {
  public:
    PrefsValue(std::string key, T defaultValue)
        : key(std::move(key)), defaultValue(std::move(defaultValue)) {}

    // The stored value; the default while the store has no entry for the key, or when the
    // entry cannot be read as a T (one warning per read; the entry stays as it is).
    T Value() const {
        if (!engine::PlayerPrefs::HasKey(key)) return defaultValue;
        return Deserialize(engine::PlayerPrefs::GetString(key));
    }
    // Stores `value` as text, replacing an entry of any kind, then tells the listeners, also
    // when the value is the one already stored.
    void Value(const T& value) {
        engine::PlayerPrefs::SetString(key, Serialize(value));
        if (!onValueChange.empty()) onValueChange.Invoke();
    }

    // Raised after every write through Value.
    engine::Action<> onValueChange;

  private:
    static std::string Serialize(const T& value) { return PrefsText<T>::Write(value); }

    T Deserialize(const std::string& serializedValue) const {
        if (auto value = PrefsText<T>::Read(serializedValue)) return *std::move(value);
        engine::Debug::LogWarning("Failed to deserialize PlayerPrefs key '" + key +
                                  "' to type '" + std::string(PrefsText<T>::TypeName) +
                                  "'. Using default value.");
        return defaultValue;
    }

    std::string key;
    T defaultValue;
};

}  // namespace lib::tuvo::PersistentDataObject
