#pragma once

#include "engine/core/object.h"
#include "game/ui/ui_controller.h"

// The scene's one screen controller. A scene without one is a wiring fault: the call that
// needs it stops with a MissingReferenceError, which the engine logs.
inline UI::UIController& ScreenController() {
    UI::UIController* controller = UI::UIController::gInstance();
    if (!controller) throw engine::MissingReferenceError("the scene has no UIController");
    return *controller;
}
