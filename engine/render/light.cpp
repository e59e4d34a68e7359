#include "engine/render/light.h"

#include "engine/core/component_registry.h"
#include "engine/serialize/fields.h"

namespace engine {
namespace {

// Never destroyed: lights of a scene still alive at exit leave this list in their destructors.
std::vector<Light*>& Enabled() {
    static auto* lights = new std::vector<Light*>;
    return *lights;
}

}  // namespace

const std::vector<Light*>& Light::enabledLights() {
    return Enabled();
}

// Normally gone from the list in OnDisable; a scene torn down without callbacks still must not
// leave it behind.
Light::~Light() {
    std::erase(Enabled(), this);
}

void Light::OnEnable() {
    Enabled().push_back(this);
}

void Light::OnDisable() {
    std::erase(Enabled(), this);
}

void Light::Serialize(Fields& f) {
    f("type", type);
    f("color", color);
    f("intensity", intensity);
    f("range", range);
}

}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::Light, "engine.Light", "engine")
