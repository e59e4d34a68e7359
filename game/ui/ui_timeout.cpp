/*
 * Draws a random score on each showing, once the base class has shown the panel, and writes it
 * through SetTxt, which can also be called directly with another number.
 */
#include "game/ui/ui_timeout.h"

#include <string>

#include "engine/core/component_registry.h"
#include "engine/core/random.h"
#include "engine/serialize/fields.h"

ENGINE_REGISTER_COMPONENT(UI::Panel::UiTimeout, "UI.Panel.UiTimeout", "game")

namespace UI::Panel {

void UiTimeout::Serialize(engine::Fields& f) {
    f("_txt", _txt);
}

void UiTimeout::SShow() {
    PanelUI::SShow();
    SetTxt(engine::Random::Range(100, 300));
}

void UiTimeout::SetTxt(int score) {
    _txt->text = "Score" + std::to_string(score);
}

}  // namespace UI::Panel
