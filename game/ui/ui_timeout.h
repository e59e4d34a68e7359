#pragma once

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "lib/ui/panel_ui.h"

namespace UI::Panel {

// The screen of a level whose countdown ran out. Its controls (replay, home) are wired in the
// scene to the gameplay controller.
class UiTimeout : public lib::tuvo::UI::BaseUI::PanelUI {
    ENGINE_COMPONENT(UiTimeout)
  public:
    // Shows the panel, then a fresh score of 100 to 299.
    void SShow() override;
    // "Score" directly followed by the number.
    void SetTxt(int score);

    void Serialize(engine::Fields& f) override;

  private:
    engine::Ref<engine::Text> _txt;
};

}  // namespace UI::Panel
