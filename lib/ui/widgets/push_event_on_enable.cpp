/*
 * Registers the component and hands its event list to the serializer; the class raises the event
 * inline in its OnEnable.
 */
#include "lib/ui/widgets/push_event_on_enable.h"

#include "engine/core/component_registry.h"
#include "engine/serialize/fields.h"

ENGINE_REGISTER_COMPONENT(lib::tuvo::UI::BaseUI::PushEventOnEnable,
                          "lib.tuvo.UI.BaseUI.PushEventOnEnable", "lib")

namespace lib::tuvo::UI::BaseUI {

void PushEventOnEnable::Serialize(engine::Fields& f) {
    f("onEnable", onEnable);
}

}  // namespace lib::tuvo::UI::BaseUI
