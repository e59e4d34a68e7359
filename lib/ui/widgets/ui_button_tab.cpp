/*
 * Passes a tap on a tab control to the listeners of onClick, handing over the tab itself so that
 * one listener can serve several tabs.
 */
#include "lib/ui/widgets/ui_button_tab.h"

#include "engine/core/component_registry.h"
#include "engine/serialize/fields.h"
#include "lib/ui/tools.h"

ENGINE_REGISTER_COMPONENT(lib::tuvo::UI::Tab::UIButtonTab, "lib.tuvo.UI.Tab.UIButtonTab", "lib")

namespace lib::tuvo::UI::Tab {

UIButtonTab::UIButtonTab() {
    // Registered by name so that a scene's binding can reach it.
    RegisterMethod("OnClick", [this] { OnClick(); });
}

void UIButtonTab::Serialize(engine::Fields& f) {
    f("activeButton", activeButton);
}

void UIButtonTab::ActiveButton(bool isActive) {
    activeButton->SetActive(isActive);
}

void UIButtonTab::OnClick() {
    if (lib::tuvo::Tool::Tools::CanClick(this, 0.2f)) onClick.Invoke(this);
}

}  // namespace lib::tuvo::UI::Tab
