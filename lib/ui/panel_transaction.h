#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "lib/ui/panel_ui.h"

namespace lib::tuvo::UI::BaseUI {

// The move from one panel to the next, as screen controllers make it: the next panel shows
// once the current one has finished hiding (at once when there is no current one).
//
// Switches are not queued. When a second switch comes while the panel left by the first is
// still hiding, the panel it leaves has not shown yet: the second switch takes over the
// pending one (the hiding panel shows the newer panel when done), and a switch back to the
// hiding panel itself shows it again at once. So the panel shown in the end is always the
// last one asked for.
class PanelTransaction {
  public:
    void TransactionState(PanelUI* from, PanelUI* to);
    // The panel whose hide the next show waits for; null when none is pending.
    PanelUI* hiding() const { return hiding_->get(); }

  private:
    void ShowWhenHidden(PanelUI* hiding, PanelUI* to);

    // Shared with the pending callback, which may outlive this controller.
    std::shared_ptr<engine::Ref<PanelUI>> hiding_ = std::make_shared<engine::Ref<PanelUI>>();
};

}  // namespace lib::tuvo::UI::BaseUI
