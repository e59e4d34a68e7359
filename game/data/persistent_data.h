#pragma once

#include "engine/core/action.h"
#include "lib/prefs/prefs_value.h"

namespace Data {

// The player profile: every value the game keeps between runs, each bound to one key of the
// preference store, and a change relay per value for screens to listen to. These are the only
// preference keys of the game. Static only; Init runs once at start-up, before the first scene.
class PersistentData {
  public:
    template <class T>
    using PrefsValue = lib::tuvo::PersistentDataObject::PrefsValue<T>;

    PersistentData() = delete;

    // On a store without the first-run marker "FirstTimePlay" (a first run, or a store left by
    // an earlier install), deletes every entry and sets the marker (integer 1); then creates the
    // values below and links each to its relay. Writes nothing else.
    static void Init();

    static inline PrefsValue<int> Level{"Level", 1};
    static inline PrefsValue<int> RemoveAmount{"RemoveAmount", 1};
    static inline PrefsValue<int> RenewAmount{"RenewAmount", 1};
    static inline PrefsValue<int> RefillAmount{"RefillAmount", 1};
    static inline PrefsValue<int> CoinAmount{"CoinAmount", 0};
    static inline PrefsValue<bool> music{"Music", true};
    static inline PrefsValue<bool> sound{"Sound", true};
    static inline PrefsValue<bool> vibration{"Vibration", true};

    // Raised after every write of their value, whether or not it changed.
    static inline engine::Action<> onMusicChange;
    static inline engine::Action<> onSoundChange;
    static inline engine::Action<> onVibrationChange;
    static inline engine::Action<> onCoinChange;
    static inline engine::Action<> onRemoveChange;
    static inline engine::Action<> onRenewChange;
    static inline engine::Action<> onRefillChange;
};

}  // namespace Data
