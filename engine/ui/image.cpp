/*
 * Clamps the fill amount when it is read as well as when it is set, since Serialize hands over the
 * raw field and may leave it outside [0, 1].
 */
#include "engine/ui/image.h"

#include "engine/core/component_registry.h"
#include "engine/math/mathf.h"
#include "engine/serialize/fields.h"

namespace engine {

float Image::fillAmount() const {
    return Mathf::Clamp01(fillAmount_);
}

void Image::fillAmount(float amount) {
    fillAmount_ = Mathf::Clamp01(amount);
}

void Image::Serialize(Fields& f) {
    Graphic::Serialize(f);
    f("sprite", sprite);
    f("type", type);
    f("fillMethod", fillMethod);
    f("fillAmount", fillAmount_);
}

}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::Image, "engine.Image", "engine")
