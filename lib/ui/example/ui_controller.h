#pragma once

#include <stack>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "lib/ui/panel_transaction.h"
#include "lib/ui/panel_ui.h"

namespace lib::tuvo::UI::BaseUI::Example {

// How a screen controller drives panels, kept with the library as an example: switch to a
// panel, and go back along the history of panels left.
class UIController : public engine::Component {
    ENGINE_COMPONENT(UIController)
  public:
    engine::Ref<PanelUI> currentUI;
    // Declared for listeners; the switches below do not raise it.
    std::function<void()> onStateChange;

    // Nothing when `newUI` is current; otherwise the current panel hides, `newUI` shows once
    // it has, and the current panel goes onto the history.
    void SwitchState(PanelUI* newUI);
    // To the panel left most recently, taken off the history; nothing with no history.
    void BackToLastState();
    void EnableTouch();
    void DisableTouch();

    // The history, most recent first.
    std::vector<PanelUI*> saveLastStatesIns() const;

  private:
    std::stack<engine::Ref<PanelUI>> saveLastStates;
    PanelTransaction transaction_;
};

}  // namespace lib::tuvo::UI::BaseUI::Example
