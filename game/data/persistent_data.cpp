/*
 * Binds each profile value to its preference key and connects it, Level excepted, to a static
 * change relay. A start-up hook runs this once.
 */
#include "game/data/persistent_data.h"

#include "engine/core/start_up_hooks.h"
#include "engine/prefs/player_prefs.h"

namespace Data {
namespace {

constexpr const char* kFirstTimePlay = "FirstTimePlay";

// A fresh value under `key`, whose writes raise `relay` (looked up at the write, so listeners
// added later are reached).
template <class T>
PersistentData::PrefsValue<T> Relayed(const char* key, T defaultValue, engine::Action<>& relay) {
    PersistentData::PrefsValue<T> value(key, defaultValue);
    // The listener keeps a reference to the relay, so the relay must outlive the value; those
    // passed in Init are static members.
    value.onValueChange.Add([&relay] {
        if (!relay.empty()) relay.Invoke();
    });
    return value;
}

}  // namespace

void PersistentData::Init() {
    // The marker is written after the wipe, which would otherwise remove it as well. Later starts
    // find it and keep the stored profile.
    if (!engine::PlayerPrefs::HasKey(kFirstTimePlay)) {
        engine::PlayerPrefs::DeleteAll();
        engine::PlayerPrefs::SetInt(kFirstTimePlay, 1);
    }
    Level = PrefsValue<int>("Level", 1);
    RemoveAmount = Relayed("RemoveAmount", 1, onRemoveChange);
    RenewAmount = Relayed("RenewAmount", 1, onRenewChange);
    RefillAmount = Relayed("RefillAmount", 1, onRefillChange);
    CoinAmount = Relayed("CoinAmount", 0, onCoinChange);
    music = Relayed("Music", true, onMusicChange);
    sound = Relayed("Sound", true, onSoundChange);
    vibration = Relayed("Vibration", true, onVibrationChange);
}

}  // namespace Data

ENGINE_START_UP_HOOK(Data::PersistentData::Init)
