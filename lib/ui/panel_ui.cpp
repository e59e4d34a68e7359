/*
 * Runs a panel's show and hide as two opposed animation sets guarded by one flag. SShow and HHide
 * each flip the flag, stop the opposite set and play their own, whose completion leads to the
 * matching callback slot.
 */
#include "lib/ui/panel_ui.h"

#include "engine/core/component_registry.h"
#include "engine/core/transform.h"

ENGINE_REGISTER_COMPONENT(lib::tuvo::UI::BaseUI::PanelUI, "lib.tuvo.UI.BaseUI.PanelUI", "lib")

namespace lib::tuvo::UI::BaseUI {

engine::GameObject& PanelUI::Content() {
    // A panel without content is a scene error: reaching for it throws.
    if (!panelGroup) panelGroup = transform()->GetChild(0)->gameObject();
    return *panelGroup;
}

void PanelUI::InitTween() {
    panelGroup = transform()->GetChild(0)->gameObject();
    tmShow.InitTween(gameObject(), SHOW_TWEEN_ID);
    tmHide.InitTween(gameObject(), HIDE_TWEEN_ID);
}

void PanelUI::SShow() {
    if (isShow_) return;
    // Comes before the flag changes: if there is no content this throws, and IsShow stays false.
    EnablePanel();
    isShow_ = true;
    tmHide.StopAllTween();
    tmShow.Play([this] { OnShowDone(); });
}

void PanelUI::HHide() {
    if (!isShow_) return;
    // Cleared at once, so a second HHide during the animation does nothing and SShow can interrupt
    // it.
    isShow_ = false;
    tmShow.StopAllTween();
    tmHide.Play([this] { OnHideDone(); });
}

void PanelUI::OnShowDone() {
    if (onShowDone) onShowDone();
}

void PanelUI::OnHideDone() {
    if (onHideDone) onHideDone();
    DisablePanel();
}

void PanelUI::EnablePanel() {
    Content().SetActive(true);
}

void PanelUI::DisablePanel() {
    Content().SetActive(false);
}

}  // namespace lib::tuvo::UI::BaseUI
