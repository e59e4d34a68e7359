/*
 * Binds a badge to one shared count record: Init stores it, paints the badge and registers
 * ChangeCount, which then lowers the record itself and rewrites the text.
 */
#include "game/ui/stick_show_count.h"

#include <string>
#include <utility>

#include "engine/core/component_registry.h"
#include "engine/serialize/fields.h"
#include "game/flow/event_ui_in_game.h"

ENGINE_REGISTER_COMPONENT(UI::Panel::StickShowCount, "UI.Panel.StickShowCount", "game")

namespace UI::Panel {

void StickShowCount::Serialize(engine::Fields& f) {
    f("_imgShow", _imgShow);
    f("_txtCount", _txtCount);
    f("_lColor", _lColor);
}

void StickShowCount::Init(std::shared_ptr<IdAndNum> idType) {
    _idAndNum = std::move(idType);
    // A negative id turns into a huge index, so at() throws for it too, before anything is
    // registered.
    _imgShow->color = _lColor.at(static_cast<std::size_t>(_idAndNum->id));
    _txtCount->text = std::to_string(_idAndNum->NumCount);
    EventUiInGame::RegisterEvent(_idAndNum->id, this, &StickShowCount::ChangeCount);
}

void StickShowCount::ChangeCount(int) {
    --_idAndNum->NumCount;
    _txtCount->text = std::to_string(_idAndNum->NumCount);
}

}  // namespace UI::Panel
