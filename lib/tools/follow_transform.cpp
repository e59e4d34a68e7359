/*
 * Copies the target's world position on every update, leaving rotation and scale alone. An empty
 * target disables the component, so one assigned later needs it enabled again.
 */
#include "lib/tools/follow_transform.h"

#include "engine/core/component_registry.h"
#include "engine/serialize/fields.h"

namespace lib::tuvo::Tool {

void FollowTransform::Update() {
    if (!following) {
        enabled(false);
        return;
    }
    transform()->position(following->position());
}

void FollowTransform::Serialize(engine::Fields& f) {
    f("following", following);
}

}  // namespace lib::tuvo::Tool

ENGINE_REGISTER_COMPONENT(lib::tuvo::Tool::FollowTransform, "lib.tuvo.Tool.FollowTransform", "lib")
