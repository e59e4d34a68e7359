/*
 * Turns pointer clicks into onClick events: OnPointerClick asks CanClick first and then calls the
 * virtual OnClick, so an override of OnClick stays behind the same guard.
 */
#include "lib/ui/widgets/ui_button.h"

#include "engine/core/component_registry.h"
#include "engine/serialize/fields.h"
#include "lib/ui/tools.h"

ENGINE_REGISTER_COMPONENT(lib::tuvo::UI::Button::UIButton, "lib.tuvo.UI.Button.UIButton", "lib")

namespace lib::tuvo::UI::Button {

void UIButton::Serialize(engine::Fields& f) {
    f("onClick", onClick);
}

void UIButton::OnPointerClick(const engine::PointerEventData&) {
    if (lib::tuvo::Tool::Tools::CanClick(this, 0.5f)) OnClick();
}

void UIButton::OnClick() {
    onClick.Invoke();
}

}  // namespace lib::tuvo::UI::Button
