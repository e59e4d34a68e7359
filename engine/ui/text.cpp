/*
 * Serializes the label's own fields after those of its Graphic base, and registers the component
 * as "engine.Text".
 */
#include "engine/ui/text.h"

#include "engine/core/component_registry.h"
#include "engine/serialize/fields.h"

namespace engine {

void Text::Serialize(Fields& f) {
    Graphic::Serialize(f);
    f("text", text);
    f("font", font);
    f("fontSize", fontSize);
    f("alignment", alignment);
}

}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::Text, "engine.Text", "engine")
