/*
 * Fills the score text with a newly drawn random number each time the panel is shown, after the
 * base class has done its own showing.
 */
#include "game/ui/ui_endgame.h"

#include <string>

#include "engine/core/component_registry.h"
#include "engine/core/random.h"
#include "engine/serialize/fields.h"

ENGINE_REGISTER_COMPONENT(UI::Panel::UiEndgame, "UI.Panel.UiEndgame", "game")

namespace UI::Panel {

void UiEndgame::Serialize(engine::Fields& f) {
    f("_txtScore", _txtScore);
}

void UiEndgame::SShow() {
    PanelUI::SShow();
    _txtScore->text = "Score:" + std::to_string(engine::Random::Range(1000, 5000));
}

}  // namespace UI::Panel
