/*
 * Walks a textual path from one object to another and returns the object, or one of its
 * components, on which the path ends. The type suffix is cut off first, then the rest is consumed
 * one slash-separated part at a time while a cursor moves through Transform links. The object
 * reached counts only if it lies in one of the given trees; a step that fails gives null.
 */
#include "engine/templates/reference_path.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace engine {
namespace {

GameObject* ChildNamed(const GameObject& parent, std::string_view name) {
    for (Transform* child : parent.transform()->children())
        if (child->gameObject()->name() == name) return child->gameObject();
    return nullptr;
}

// The climb begins at the object itself, so a root is inside its own tree. Null ends the climb
// above the topmost parent.
bool InsideRoots(const GameObject& go, const std::vector<GameObject*>& roots) {
    for (const Transform* t = go.transform(); t; t = t->parent())
        if (std::find(roots.begin(), roots.end(), t->gameObject()) != roots.end()) return true;
    return false;
}

}  // namespace

Object* ResolveReferencePath(std::string_view path, GameObject& from,
                             const std::vector<GameObject*>& roots, bool rootsByName) {
    std::string_view typeName;
    // The last colon splits the path: "Border/L:Text" gives the type "Text" and the path
    // "Border/L", while ":Text" leaves an empty path and so looks on `from` itself. A colon with
    // nothing after it is an error, not a request for the object.
    if (auto colon = path.rfind(':'); colon != std::string_view::npos) {
        typeName = path.substr(colon + 1);
        path = path.substr(0, colon);
        if (typeName.empty()) return nullptr;
    }

    GameObject* at = &from;
    bool atVirtualTop = false;  // above a scene's roots, where a name picks a root
    if (!path.empty() && path.front() == '/') {
        path.remove_prefix(1);
        if (rootsByName)
            atVirtualTop = true;
        else if (!roots.empty())
            at = roots.front();
    }
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "A//B" and "A/B/" both lead to where "A/B" does.
        if (part.empty() || part == ".") continue;
        // At the virtual top even ".." is looked up as a root's name, since there is no object to
        // climb from yet.
        if (atVirtualTop) {
            auto root = std::find_if(roots.begin(), roots.end(),
                                     [&](GameObject* r) { return r->name() == part; });
            if (root == roots.end()) return nullptr;
            at = *root;
            atVirtualTop = false;
        } else if (part == "..") {
            Transform* parent = at->transform()->parent();
            if (!parent) return nullptr;
            at = parent->gameObject();
        } else {
            at = ChildNamed(*at, part);
            if (!at) return nullptr;
        }
    }
    // Only the end point is tested, so a path may leave the trees through ".." and come back. A
    // lone "/" in a scene has picked no root and gives null.
    if (atVirtualTop || !InsideRoots(*at, roots)) return nullptr;
    if (typeName.empty()) return at;
    return at->GetComponentByTypeName(typeName);
}

}  // namespace engine
