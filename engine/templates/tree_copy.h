#pragma once

#include <vector>

#include "engine/templates/field_copier.h"

namespace engine {

class GameObject;
class Scene;
class Transform;

// Copies object trees into a scene: objects with their names, layers, activity and local
// placement, components made fresh from the type registry and filled with the originals'
// template fields. References into the copied trees are remapped to the copies.
class TreeCopy {
  public:
    // Copies of `roots`, in order, under `parent` (or at the root of `target`). Components of
    // unregistered types are left out with an error line.
    static std::vector<GameObject*> Copy(const std::vector<const GameObject*>& roots, Scene& target,
                                         Transform* parent);
};

}  // namespace engine
