#pragma once

#include "engine/core/game_object.h"
#include "engine/templates/object_template.h"

namespace engine {

class Transform;

// A fresh copy of a template (or of a live object) under `parent`, in the running scene. Every
// component's template fields are copied; references that point inside the original point to
// the matching object or component of the copy, references outside it are kept. Awake and
// OnEnable run after the whole copy exists, in hierarchy order, before this returns.
GameObject* Instantiate(const ObjectTemplate& original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);

// The copy's component that matches `component` of the original.
template <class T>
T* Instantiate(const T& component, Transform* parent = nullptr) {
    GameObject* copy = Instantiate(*component.gameObject(), parent);
    return copy ? copy->template GetComponent<T>() : nullptr;
}

}  // namespace engine
