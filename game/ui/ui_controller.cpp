/*
 * Collects the panels under its object in Awake and moves between them by state. The four
 * registered Show methods go through SwitchState, which finds the target panel by exact class,
 * hands the old and new panels to the transaction, records the state left and then tells the
 * listeners. Awake has to fill the panel list before Start asks for the menu.
 */
#include "game/ui/ui_controller.h"

#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/core/component_registry.h"
#include "game/ui/ui_endgame.h"
#include "game/ui/ui_game_play.h"
#include "game/ui/ui_menu.h"
#include "game/ui/ui_timeout.h"

ENGINE_REGISTER_COMPONENT(UI::UIController, "UI.UIController", "game")

namespace UI {

UIController::UIController() {
    RegisterMethod("ShowMenu", [this] { ShowMenu(); });
    RegisterMethod("ShowIngame", [this] { ShowIngame(); });
    RegisterMethod("ShowEndgame", [this] { ShowEndgame(); });
    RegisterMethod("ShowTimeout", [this] { ShowTimeout(); });
}

void UIController::Awake() {
    sSingleton::Awake();
    allPanels.clear();
    for (PanelUI* panel : GetComponentsInChildren<PanelUI>()) allPanels.emplace_back(panel);
    for (const auto& panel : allPanels) panel->DisablePanel();
}

void UIController::SwitchState(UIState newState, bool saveLastState) {
    if (newState == currentState) return;
    PanelUI* to = GetPanel(newState);
    transaction_.TransactionState(currentPanel.get(), to);
    // On the first switch currentPanel is still empty, so None stays out of the history: Menu,
    // then Ingame leaves just Menu on the stack.
    if (saveLastState && currentPanel) saveLastStates.push(currentState);
    currentState = newState;
    currentPanel = to;
    // Raised last, so a listener that reads currentState or currentPanel already sees the new
    // screen.
    onStateChange.Invoke(newState);
}

UIController::PanelUI* UIController::GetPanel(UIState state) const {
    // A screen is its exact class: a panel derived from the menu is not the menu.
    const std::type_info* wanted = nullptr;
    switch (state) {
        case UIState::Menu: wanted = &typeid(Panel::UiMenu); break;
        case UIState::Ingame: wanted = &typeid(Panel::UiGamePlay); break;
        case UIState::Endgame: wanted = &typeid(Panel::UiEndgame); break;
        case UIState::Timeout: wanted = &typeid(Panel::UiTimeout); break;
        default:
            throw std::out_of_range("state: no screen for state " +
                                    std::to_string(static_cast<int>(state)));
    }
    for (const auto& panel : allPanels)
        if (PanelUI* p = panel.get(); p && typeid(*p) == *wanted) return p;
    throw std::out_of_range("state: the scene has no panel for state " +
                            std::to_string(static_cast<int>(state)));
}

void UIController::SpawnStickCount(IdAndNumList& idAndNums) {
    // The static cast relies on GetPanel returning an object whose exact class is UiGamePlay, or
    // throwing.
    static_cast<Panel::UiGamePlay*>(GetPanel(UIState::Ingame))->Spawn(idAndNums);
}

std::vector<UIState> UIController::saveLastStatesIns() const {
    std::vector<UIState> out;
    // A stack can be read only from its top, so a copy is emptied and the history itself stays.
    for (auto copy = saveLastStates; !copy.empty(); copy.pop()) out.push_back(copy.top());
    return out;
}

}  // namespace UI
