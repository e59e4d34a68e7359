#pragma once

#include "engine/core/action.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace lib::tuvo::UI::Tab {

// One tab's control: its scene binds the control to OnClick, and the tab manager listens.
class UIButtonTab : public engine::Component {
    ENGINE_COMPONENT(UIButtonTab)
  public:
    UIButtonTab();

    engine::Action<UIButtonTab*> onClick;

    // Shows or hides the selected look.
    void ActiveButton(bool isActive);
    // Raises onClick with this tab, unless a tap came within the last 0.2 s.
    void OnClick();

    void Serialize(engine::Fields& f) override;

  private:
    engine::Ref<engine::GameObject> activeButton;
};

}  // namespace lib::tuvo::UI::Tab
