/*
 * Adds a two-state look to the button; the state itself lives in the subclass, reached through
 * InverseState and GetCurrentState.
 */
#include "lib/ui/widgets/ui_button_toggle.h"

#include "engine/core/log.h"
#include "engine/serialize/fields.h"

namespace lib::tuvo::UI::Button {

void UIButtonToggle::Serialize(engine::Fields& f) {
    UIButton::Serialize(f);
    f("activeGroup", activeGroup);
    f("deactiveGroup", deactiveGroup);
}

void UIButtonToggle::OnClick() {
    // Listeners run before the state turns over, so they still see the old one.
    onClick.Invoke();
    engine::Debug::Log("Click Toggle");
    InverseState();
    UpdateDisplay();
}

void UIButtonToggle::UpdateDisplay() {
    activeGroup->SetActive(GetCurrentState());
    deactiveGroup->SetActive(!GetCurrentState());
}

}  // namespace lib::tuvo::UI::Button
