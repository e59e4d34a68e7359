/*
 * Passes a pointer click on to onClick when it comes from button 0 and the component is
 * interactable, active and enabled.
 */
#include "engine/ui/button.h"

#include "engine/core/component_registry.h"
#include "engine/serialize/fields.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData& event) {
    if (event.button != 0 || !interactable || !isActiveAndEnabled()) return;
    onClick.Invoke();
}

void Button::Serialize(Fields& f) {
    f("interactable", interactable);
    f("onClick", onClick);
}

}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::Button, "engine.Button", "engine")
