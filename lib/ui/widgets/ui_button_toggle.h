#pragma once

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "lib/ui/widgets/ui_button.h"

namespace lib::tuvo::UI::Button {

// A button with two looks, one per state: activeGroup shows while the state is on,
// deactiveGroup while it is off. A concrete toggle says what the state is.
class UIButtonToggle : public UIButton {
  public:
    // Raises onClick, turns the state over and shows the new look.
    void OnClick() override;
    virtual void InverseState() = 0;
    virtual bool GetCurrentState() = 0;

    void Serialize(engine::Fields& f) override;

  protected:
    void OnEnable() override { UpdateDisplay(); }
    void UpdateDisplay();

    engine::Ref<engine::GameObject> activeGroup;
    engine::Ref<engine::GameObject> deactiveGroup;
};

}  // namespace lib::tuvo::UI::Button
