/*
 * Finds a button by the method its click list calls, walking the scene's root objects in order and
 * returning the first usable match. ControlCentre builds on that search to get a position.
 */
#include "app/cupslide/ui_controls.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"

namespace cupslide {

engine::Button* FindControl(std::string_view method) {
    for (engine::GameObject* root : engine::Engine::scene().GetRootGameObjects())
        for (engine::Button* button : root->GetComponentsInChildren<engine::Button>()) {
            // An unusable button is passed over, so a later one wired to the same method can still
            // match.
            if (!button->interactable || !button->enabled()) continue;
            for (const auto& call : button->onClick.persistentCalls())
                if (call.method == method) return button;
        }
    return nullptr;
}

std::optional<engine::Vector2> ControlCentre(std::string_view method) {
    const engine::Button* button = FindControl(method);
    const auto* rect = button ? button->GetComponent<engine::RectTransform>() : nullptr;
    // A missing button, a button without a rect and a rect without a screen area all end as no
    // position.
    const auto onScreen = rect ? rect->ScreenRect() : std::nullopt;
    if (!onScreen) return std::nullopt;
    return onScreen->center();
}

}  // namespace cupslide
