/*
 * Rotates an object in fixed steps, carrying over frame time too short to fill one.
 */
#include "lib/tools/rotater.h"

#include "engine/core/component_registry.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/serialize/fields.h"

namespace lib::tuvo::Tool {

void Rotater::Update() {
    gathered_ += engine::Time::deltaTime();
    while (gathered_ >= kPhysicsStep) {
        // Time is used up even while canRotate is off, so switching it on releases no backlog. A
        // 0.05 s frame makes two steps, each 7.2 degrees at rps 1.
        gathered_ -= kPhysicsStep;
        if (canRotate) transform()->Rotate({0.0f, 0.0f, rps * 360.0f * kPhysicsStep});
    }
}

void Rotater::Serialize(engine::Fields& f) {
    f("rps", rps);
    f("canRotate", canRotate);
}

}  // namespace lib::tuvo::Tool

ENGINE_REGISTER_COMPONENT(lib::tuvo::Tool::Rotater, "lib.tuvo.Tool.Rotater", "lib")
