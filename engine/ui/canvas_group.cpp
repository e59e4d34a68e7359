/*
 * Stores a clamped opacity and multiplies such opacities up the hierarchy.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/serialize/fields.h"

ENGINE_REGISTER_COMPONENT(engine::CanvasGroup, "engine.CanvasGroup", "engine")

namespace engine {

void CanvasGroup::alpha(float value) {
    alpha_ = Mathf::Clamp01(value);
}

float CanvasGroup::GroupAlpha(const GameObject* object) {
    float product = 1.0f;
    // Starts at the object itself: a group of 0.5 there and another of 0.5 on its parent give
    // 0.25.
    for (const Transform* t = object->transform(); t; t = t->parent())
        for (const CanvasGroup* group : t->gameObject()->GetComponents<CanvasGroup>())
            if (group->enabled()) product *= group->alpha_;
    return product;
}

void CanvasGroup::Serialize(Fields& f) {
    f("alpha", alpha_);
    // Serialize hands out the field directly, bypassing the setter, so a loaded value is clamped
    // here.
    alpha_ = Mathf::Clamp01(alpha_);
}

}  // namespace engine
