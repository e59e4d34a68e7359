/*
 * Sets the object's world rotation to a fixed angle again on every Update, overwriting any turn
 * made since the last one.
 */
#include "lib/tools/stay_in_angle.h"

#include "engine/core/component_registry.h"
#include "engine/core/transform.h"
#include "engine/serialize/fields.h"

namespace lib::tuvo::Tool {

void StayInAngle::Update() {
    transform()->eulerAngles(eulerAngle);
}

void StayInAngle::Serialize(engine::Fields& f) {
    f("eulerAngle", eulerAngle);
}

}  // namespace lib::tuvo::Tool

ENGINE_REGISTER_COMPONENT(lib::tuvo::Tool::StayInAngle, "lib.tuvo.Tool.StayInAngle", "lib")
