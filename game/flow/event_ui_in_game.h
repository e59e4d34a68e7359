#pragma once

#include <functional>
#include <map>

#include "engine/core/action.h"

// Events aimed at the in-game screen: the countdown, and one callback list per content id that
// the counter badges register on and delivered cups trigger. Static only.
class EventUiInGame {
  public:
    EventUiInGame() = delete;

    // Remaining countdown seconds, raised every frame while the countdown runs.
    static inline engine::Action<float> cdTimeInGame;
    // Hooks declared for the screens; nothing raises or listens to them yet.
    static inline engine::Action<int> aClickItem;
    static inline engine::Action<float> aShowPercentDestroy;
    static inline engine::Action<bool> aShowUi;

    // Appends `callback` to the list of `idType`, creating the list on first use. There is no
    // way to take back a single registration; CleanEvent drops them all.
    static void RegisterEvent(int idType, std::function<void(int)> callback);
    // The same for a component's method; a receiver destroyed since is skipped.
    template <class C>
    static void RegisterEvent(int idType, C* receiver, void (C::*method)(int)) {
        _dictEvent[idType].Add(receiver, method);
    }
    // Calls every callback registered for `idType`, in registration order, with `count`. An id
    // nobody registered does nothing.
    static void TriggerEvent(int idType, int count);
    // Forgets every registration of every id.
    static void CleanEvent();

  private:
    static inline std::map<int, engine::Action<int>> _dictEvent;
};
