/*
 * Turns a tap on play into a switch to the in-game screen: the tap must first pass the click
 * guard, then the screen controller is fetched through its singleton and told to switch.
 */
#include "game/ui/ui_menu.h"

#include "engine/core/component_registry.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "game/ui/ui_controller.h"
#include "lib/ui/tools.h"

ENGINE_REGISTER_COMPONENT(UI::Panel::UiMenu, "UI.Panel.UiMenu", "game")

namespace UI::Panel {

UiMenu::UiMenu() {
    RegisterMethod("ClickPlay", [this] { ClickPlay(); });
}

void UiMenu::ClickPlay() {
    if (!lib::tuvo::Tool::Tools::CanClick(this, 0.2f)) return;
    engine::Debug::Log("Click play");
    UIController* screens = UIController::gInstance();
    if (!screens) throw engine::MissingReferenceError("UiMenu: no screen controller in the scene");
    screens->ShowIngame();
}

}  // namespace UI::Panel
