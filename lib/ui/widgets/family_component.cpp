/*
 * Registers a component that carries only data, and hands its two references, flag and tag to the
 * serializer, each under its member's own name.
 */
#include "lib/ui/widgets/family_component.h"

#include "engine/core/component_registry.h"
#include "engine/serialize/fields.h"

ENGINE_REGISTER_COMPONENT(lib::tuvo::UI::Tool::FamilyComponent,
                          "lib.tuvo.UI.Tool.FamilyComponent", "lib")

namespace lib::tuvo::UI::Tool {

void FamilyComponent::Serialize(engine::Fields& f) {
    f("sourceComponent", sourceComponent);
    f("isLinking", isLinking);
    f("componentTag", componentTag);
    f("linkComponent", linkComponent);
}

}  // namespace lib::tuvo::UI::Tool
