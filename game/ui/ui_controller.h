#pragma once

#include <stack>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/ref.h"
#include "game/flow/id_and_num.h"
#include "game/ui/ui_state.h"
#include "lib/ui/panel_transaction.h"
#include "lib/ui/panel_ui.h"
#include "lib/ui/s_singleton.h"

namespace UI {

// The game scene's one screen controller: exactly one of the four screens is current, and a
// switch hides the current screen and shows the next once the hide has finished. Others reach
// it through gInstance().
class UIController : public lib::tuvo::sSingleton<UIController> {
    ENGINE_COMPONENT(UIController)
  public:
    using UIState = ::UI::UIState;
    using PanelUI = lib::tuvo::UI::BaseUI::PanelUI;

    UIController();

    // Changes at once on a switch; the new screen appears when the old one has hidden.
    UIState currentState = UIState::None;
    engine::Ref<PanelUI> currentPanel;
    // Raised after every switch with the new state.
    engine::Action<UIState> onStateChange;

    void ShowMenu() { SwitchState(UIState::Menu, true); }
    void ShowIngame() { SwitchState(UIState::Ingame, true); }
    void ShowEndgame() { SwitchState(UIState::Endgame, true); }
    void ShowTimeout() { SwitchState(UIState::Timeout, true); }
    // Screens this game does not have.
    void ShowShop() {}
    void ShowPopupBooster() {}
    void ShowSetting() {}
    void ShowPause() {}

    // Hands a new level's counts to the in-game screen, which need not be showing; the list
    // and its records stay shared with the level controller. Throws std::out_of_range when the
    // scene has no in-game screen.
    void SpawnStickCount(IdAndNumList& idAndNums);

    // The states left so far, most recent first.
    std::vector<UIState> saveLastStatesIns() const;
    // The screen of `state`: the first collected panel of exactly its class. None, and a
    // state whose screen the scene lacks, throw std::out_of_range naming "state".
    PanelUI* GetPanel(UIState state) const;
    std::size_t panelCount() const { return allPanels.size(); }

  protected:
    // Registration, then every panel on this object and its active descendants is collected
    // and its content deactivated at once.
    void Awake() override;
    void Start() override { SwitchState(UIState::Menu, true); }

  private:
    // Nothing when `newState` is current. A state without a panel throws std::out_of_range
    // before anything changes.
    void SwitchState(UIState newState, bool saveLastState);

    std::stack<UIState> saveLastStates;
    std::vector<engine::Ref<PanelUI>> allPanels;
    lib::tuvo::UI::BaseUI::PanelTransaction transaction_;
};

}  // namespace UI
