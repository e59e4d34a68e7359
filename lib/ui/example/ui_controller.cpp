#include "lib/ui/example/ui_controller.h"

#include "engine/core/log.h"

// Not in the type registry: its type name is the game screen controller's, which scenes name.
// Code adds it with AddComponent.

namespace lib::tuvo::UI::BaseUI::Example {

void UIController::SwitchState(PanelUI* newUI) {
    if (currentUI.get() == newUI) return;
    transaction_.TransactionState(currentUI.get(), newUI);
    if (currentUI) saveLastStates.push(currentUI);
    currentUI = newUI;
}

void UIController::BackToLastState() {
    if (saveLastStates.empty()) return;
    engine::Ref<PanelUI> last = saveLastStates.top();
    saveLastStates.pop();
    transaction_.TransactionState(currentUI.get(), &*last);
    currentUI = last;
}

void UIController::EnableTouch() {
    engine::Debug::Log("Enable Touch");
}

void UIController::DisableTouch() {
    engine::Debug::Log("Disable Touch");
}

std::vector<PanelUI*> UIController::saveLastStatesIns() const {
    std::vector<PanelUI*> out;
    for (auto copy = saveLastStates; !copy.empty(); copy.pop()) out.push_back(copy.top().get());
    return out;
}

}  // namespace lib::tuvo::UI::BaseUI::Example
