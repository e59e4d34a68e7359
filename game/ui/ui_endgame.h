#pragma once

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "lib/ui/panel_ui.h"

namespace UI::Panel {

// The end screen of a won level. Its controls (next level, home) are wired in the scene to
// the gameplay controller.
class UiEndgame : public lib::tuvo::UI::BaseUI::PanelUI {
    ENGINE_COMPONENT(UiEndgame)
  public:
    // Shows the panel, then a fresh score "Score:" 1000 to 4999.
    void SShow() override;

    void Serialize(engine::Fields& f) override;

  private:
    engine::Ref<engine::Text> _txtScore;
};

}  // namespace UI::Panel
