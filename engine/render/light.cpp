#include "engine/render/light.h"

#include "engine/core/component_registry.h"
#include "engine/serialize/fields.h"

namespace engine {

void Light::Serialize(Fields& f) {
    f("type", type);
    f("color", color);
    f("intensity", intensity);
    f("range", range);
}

}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::Light, "engine.Light", "engine")
