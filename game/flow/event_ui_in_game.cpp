/*
 * Files callbacks under their content id and calls those of one id when cups of it are delivered.
 */
#include "game/flow/event_ui_in_game.h"

#include <utility>

void EventUiInGame::RegisterEvent(int idType, std::function<void(int)> callback) {
    _dictEvent[idType].Add(std::move(callback));
}

void EventUiInGame::TriggerEvent(int idType, int count) {
    auto it = _dictEvent.find(idType);
    // A lookup with find, unlike the indexing in RegisterEvent, adds no empty list for an unknown
    // id.
    if (it == _dictEvent.end() || it->second.empty()) return;
    it->second.Invoke(count);
}

void EventUiInGame::CleanEvent() {
    _dictEvent.clear();
}
