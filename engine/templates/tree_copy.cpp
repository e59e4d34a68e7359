/*
 * Copies object trees in two passes. CopyObjects first recreates the objects and empty components
 * depth first, recording every original and its copy in a shared map; Copy then transfers the
 * component fields, using that map to redirect references. The originals are only read.
 */
#include "engine/templates/tree_copy.h"

#include "engine/core/component.h"
#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace engine {
namespace {

// Work item for the second pass: the component to read fields from and the one to write them to.
struct ComponentPair {
    Component* original;
    Component* copy;
};

GameObject* CopyObjects(const GameObject& original, Scene& target, Transform* parent, CopyMap& map,
                        std::vector<ComponentPair>& pairs) {
    GameObject* copy = target.CreateObject(original.name(), parent);
    copy->layer(original.layer());
    if (!original.activeSelf()) copy->SetActive(false);
    const Transform& from = *original.transform();
    Transform& to = *copy->transform();
    to.localPosition(from.localPosition());
    to.localRotation(from.localRotation());
    to.localScale(from.localScale());
    // Object and Transform are entered separately because a field may refer to either one.
    map.emplace(&original, copy);
    map.emplace(&from, &to);

    const auto& components = original.components();
    // Starts at 1 to step past the Transform, which CreateObject has already made and which was
    // placed above.
    for (std::size_t i = 1; i < components.size(); ++i) {
        Component& c = *components[i];
        if (!c.alive()) continue;
        const ComponentRegistry::Entry* entry = ComponentRegistry::Find(c.TypeName());
        if (!entry) {
            Debug::LogError("Instantiate: component type '" + std::string(c.TypeName()) + "' of '" +
                            original.name() + "' is not registered; the copy has none");
            continue;
        }
        Component* made = copy->AddComponent(entry->create());
        if (!c.enabled()) made->enabled(false);
        map.emplace(&c, made);
        pairs.push_back({&c, made});
    }
    // Children marked dead are left out together with everything below them.
    for (Transform* child : from.children())
        if (child->gameObject()->alive())
            CopyObjects(*child->gameObject(), target, &to, map, pairs);
    return copy;
}

}  // namespace

std::vector<GameObject*> TreeCopy::Copy(const std::vector<const GameObject*>& roots, Scene& target,
                                        Transform* parent) {
    CopyMap map;
    std::vector<ComponentPair> pairs;
    std::vector<GameObject*> copies;
    for (const GameObject* root : roots)
        copies.push_back(CopyObjects(*root, target, parent, map, pairs));
    // Waits until all roots are copied: a field in the first tree may point into the second, whose
    // copy would not be in the map any earlier.
    for (const auto& [original, copy] : pairs) CapturedFields::Of(*original).ApplyTo(*copy, map);
    return copies;
}

}  // namespace engine
