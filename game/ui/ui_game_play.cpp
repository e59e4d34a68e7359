/*
 * Drives the in-game clock text and the set of count badges. Start subscribes Cd to the countdown,
 * and each value it receives passes through FormatTime into the text. Spawn swaps the whole set of
 * badges for one built from a new list of records, and each badge registers itself with the event
 * hub in its Init.
 */
#include "game/ui/ui_game_play.h"

#include <cmath>
#include <cstdio>

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/serialize/fields.h"
#include "engine/templates/instantiate.h"
#include "game/flow/event_ui_in_game.h"

ENGINE_REGISTER_COMPONENT(UI::Panel::UiGamePlay, "UI.Panel.UiGamePlay", "game")

namespace UI::Panel {

void UiGamePlay::Serialize(engine::Fields& f) {
    f("_txtTimeCd", _txtTimeCd);
    f("_stickShowCountTemplate", _stickShowCountTemplate);
    f("_transSpawn", _transSpawn);
}

void UiGamePlay::Start() {
    EventUiInGame::cdTimeInGame.Add(this, &UiGamePlay::Cd);
}

std::string UiGamePlay::FormatTime(float seconds) {
    const int minutes = static_cast<int>(std::floor(seconds / 60.0f));
    // fmod leaves the seconds past the last full minute and floor drops the fraction: 125.7 gives
    // 2 and 5.7, shown as 02:05.
    const int rest = static_cast<int>(std::floor(std::fmod(seconds, 60.0f)));
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, rest);
    return text;
}

void UiGamePlay::Cd(float seconds) {
    _txtTimeCd->text = FormatTime(seconds);
}

void UiGamePlay::Spawn(IdAndNumList& idTypes) {
    for (const auto& badge : _lStickShowCounts)
        if (badge) engine::Object::Destroy(badge->gameObject());
    _lStickShowCounts.clear();
    // Has to come before the new badges register in Init; done afterwards, it would remove their
    // callbacks as well.
    EventUiInGame::CleanEvent();
    if (!_stickShowCountTemplate) throw engine::MissingReferenceError("UiGamePlay: no badge template");
    for (const auto& record : idTypes) {
        engine::GameObject* copy = engine::Instantiate(*_stickShowCountTemplate, &*_transSpawn);
        auto* badge = copy->GetComponent<StickShowCount>();
        if (!badge) throw engine::MissingReferenceError("UiGamePlay: the badge template has no StickShowCount");
        badge->Init(record);
        _lStickShowCounts.emplace_back(badge);
    }
}

}  // namespace UI::Panel
