/*
 * Looks the child up through the object's transform and returns the object that owns it, or null
 * if the lookup finds nothing.
 */
#include "lib/tools/extension/game_object_extension.h"

#include "engine/core/transform.h"

namespace lib::tuvo::Extension {

engine::GameObject* GetChildWithName(const engine::GameObject& obj, std::string_view name) {
    engine::Transform* child = obj.transform()->Find(name);
    return child ? child->gameObject() : nullptr;
}

}  // namespace lib::tuvo::Extension
