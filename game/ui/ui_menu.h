#pragma once

#include "lib/ui/panel_ui.h"

namespace UI::Panel {

// The menu screen with the play control.
class UiMenu : public lib::tuvo::UI::BaseUI::PanelUI {
    ENGINE_COMPONENT(UiMenu)
  public:
    UiMenu();

    // The play control: switches to the in-game screen. Every guarded tap on the menu shares
    // one 0.2 s lock.
    void ClickPlay();
    // Controls of screens this game does not have.
    void ClickBtnDaiyreward() {}
    void ClickPopupLevelRace() {}
    void ClickBtnRace() {}
};

}  // namespace UI::Panel
