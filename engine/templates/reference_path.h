#pragma once

#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Object;

// Finds what a reference path of a template or scene file names. Paths are read from the
// referring object: "" is the object itself, "Border/L" a descendant by child names, ".." its
// parent; a leading "/" starts from the file's roots (a template's root: "/Border"; a scene's
// roots by name: "/Canvas/Timer"). A ":TypeName" suffix picks that component of the object.
// Null when the path leads nowhere inside `roots`.
Object* ResolveReferencePath(std::string_view path, GameObject& from,
                             const std::vector<GameObject*>& roots, bool rootsByName);

}  // namespace engine
