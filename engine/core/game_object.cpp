/*
 * Implements the scene tree's node: it owns its components and reaches parents and children
 * through its Transform. Creation, activity changes and added components are passed on to the
 * owning scene, which reacts to them.
 */
#include "engine/core/game_object.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace engine {

GameObject::GameObject(Scene* scene, std::string name) : scene_(scene), name_(std::move(name)) {}

GameObject::~GameObject() {
    // Components go before the object, newest first, so none outlives what it was added after.
    while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    // A child joins its parent's scene, which need not be the active one.
    Scene& scene = parent ? *parent->gameObject()->scene() : Scene::active();
    return scene.CreateObject(std::move(name), parent);
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = transform_; t; t = t->parent())
        if (!t->gameObject()->activeSelf_) return false;
    return true;
}

void GameObject::layer(int l) {
    if (l == layer_) return;
    layer_ = l;
    // Indexes and rereads the size because OnLayerChanged may add components, which could
    // invalidate iterators.
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (!components_[i]->destroying_) components_[i]->OnLayerChanged();
}

void GameObject::SetActive(bool active) {
    if (active == activeSelf_) return;
    // Must be read before the flag changes: the scene needs the earlier effective state, which an
    // inactive ancestor may leave false on both sides.
    const bool was = activeInHierarchy();
    activeSelf_ = active;
    scene_->ActivityChanged(this, was);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component* c = component.get();
    // The owner is set before the scene hears of the component, since waking it may run code that
    // uses gameObject().
    c->gameObject_ = this;
    components_.push_back(std::move(component));
    scene_->ComponentAdded(c);
    return c;
}

std::size_t GameObject::ChildCount() const {
    return transform_->children().size();
}

GameObject* GameObject::ChildObject(std::size_t index) const {
    // The index is not checked; it must be below ChildCount().
    return transform_->children()[index]->gameObject();
}

GameObject* GameObject::ParentObject() const {
    Transform* parent = transform_->parent();
    return parent ? parent->gameObject() : nullptr;
}

// Matches the exact type name, whereas GetComponent<T> also accepts derived types.
Component* GameObject::GetComponentByTypeName(std::string_view typeName) const {
    for (const auto& c : components_)
        if (c->TypeName() == typeName && !c->destroying_) return c.get();
    return nullptr;
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    if (object->transform_->parent()) {
        Debug::LogWarning("DontDestroyOnLoad only works for root objects: '" + object->name_ + "'");
        return;
    }
    object->dontDestroyOnLoad_ = true;
}

}  // namespace engine
