#include "lib/ui/panel_transaction.h"

namespace lib::tuvo::UI::BaseUI {

void PanelTransaction::TransactionState(PanelUI* from, PanelUI* to) {
    if (!from) {
        to->SShow();
        return;
    }
    engine::Ref<PanelUI>& pending = *hiding_;
    if (from->IsShow() || !pending) {
        from->HHide();
        ShowWhenHidden(from, to);
        return;
    }
    // `from` is still waiting for the pending hide to end.
    if (pending.get() == to) {
        pending.reset();
        to->SShow();  // interrupts its own hide, which so never reports
        return;
    }
    ShowWhenHidden(pending.get(), to);
}

void PanelTransaction::ShowWhenHidden(PanelUI* hiding, PanelUI* to) {
    *hiding_ = hiding;
    hiding->onHideDone = [pending = std::weak_ptr(hiding_), next = engine::Ref<PanelUI>(to)] {
        if (const auto slot = pending.lock()) slot->reset();
        next->SShow();
    };
}

}  // namespace lib::tuvo::UI::BaseUI
