/*
 * Keeps one tab selected: Awake subscribes ClickTab to every tab's button, and ClickTab walks all
 * the tabs, turning each one's look and contents on or off.
 */
#include "lib/ui/widgets/ui_tab_manager.h"

#include "engine/core/component_registry.h"
#include "engine/serialize/fields.h"

ENGINE_REGISTER_COMPONENT(lib::tuvo::UI::Tab::UITabManager, "lib.tuvo.UI.Tab.UITabManager", "lib")

namespace lib::tuvo::UI::Tab {

void UITabManager::Tab::Serialize(engine::Fields& f) {
    f("uiButton", uiButton);
    f("tabContents", tabContents);
    f("onClick", onClick);
}

void UITabManager::Serialize(engine::Fields& f) {
    f("tabs", tabs);
}

void UITabManager::Awake() {
    for (Tab& tab : tabs) tab.uiButton->onClick.Add(this, &UITabManager::ClickTab);
}

void UITabManager::ClickTab(UIButtonTab* uiButton) {
    for (Tab& tab : tabs) {
        const bool selected = tab.uiButton.get() == uiButton;
        tab.uiButton->ActiveButton(selected);
        for (const auto& content : tab.tabContents) content->SetActive(selected);
        // Runs while later tabs still have their old look, and runs again when the selected tab is
        // clicked again.
        if (selected) tab.onClick.Invoke();
    }
}

}  // namespace lib::tuvo::UI::Tab
