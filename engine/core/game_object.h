#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class Component;
class Transform;
class Scene;

// A node of the scene tree. It owns its components; the first is always its Transform, which
// also holds the parent/child links. Create objects through Create (or Instantiate); the scene
// owns them and everyone else holds Ref handles.
class GameObject : public Object {
  public:
    ~GameObject() override;

    // A new empty object in the running scene, under `parent` (or at the root).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);

    const std::string& name() const { return name_; }
    void name(std::string n) { name_ = std::move(n); }
    int layer() const { return layer_; }
    void layer(int l);
    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    bool activeSelf() const { return activeSelf_; }
    // Given to Destroy and not yet removed (at the end of the frame).
    bool destroying() const { return destroying_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    // Adds a component; on an active object it wakes (Awake, OnEnable) before this returns.
    template <class T>
    T* AddComponent();
    // Adds an already constructed component (the type registry uses this).
    Component* AddComponent(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Depth-first, this object first; inactive objects only when asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object, then its ancestors.
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    Component* GetComponentByTypeName(std::string_view typeName) const;

    // Keeps this root object (and its subtree) when the scene is replaced.
    static void DontDestroyOnLoad(GameObject* object);
    bool dontDestroyOnLoad() const { return dontDestroyOnLoad_; }

  private:
    friend class Scene;
    friend class Transform;
    friend class Lifecycle;
    GameObject(Scene* scene, std::string name);

    // Calls `visit` on every object of the subtree, depth-first; stops descending into inactive
    // children unless `includeInactive`.
    template <class F>
    void Walk(bool includeInactive, F&& visit) const;
    // Walk below an object already known to take part (its ancestors are active).
    template <class F>
    void WalkBelow(bool includeInactive, F& visit) const;
    // Out of line, so that the templates here need no complete Transform.
    std::size_t ChildCount() const;
    GameObject* ChildObject(std::size_t index) const;
    GameObject* ParentObject() const;

    Scene* scene_;
    std::string name_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool dontDestroyOnLoad_ = false;
    bool destroying_ = false;
    // Where the scene keeps this object in its list, so removing it takes no search.
    std::size_t sceneSlot_ = 0;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

#include "engine/core/transform.h"

namespace engine {

template <class T>
T* GameObject::AddComponent() {
    return static_cast<T*>(AddComponent(std::make_unique<T>()));
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) out.push_back(t);
    return out;
}

template <class F>
void GameObject::Walk(bool includeInactive, F&& visit) const {
    if (!includeInactive && !activeInHierarchy()) return;
    WalkBelow(includeInactive, visit);
}

template <class F>
void GameObject::WalkBelow(bool includeInactive, F& visit) const {
    visit(this);
    for (std::size_t i = 0, n = ChildCount(); i < n; ++i) {
        const GameObject* go = ChildObject(i);
        if (go->destroying_) continue;
        if (!includeInactive && !go->activeSelf_) continue;
        go->WalkBelow(includeInactive, visit);
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    Walk(includeInactive, [&](const GameObject* go) {
        if (!found) found = go->GetComponent<T>();
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    Walk(includeInactive, [&](const GameObject* go) {
        for (T* t : go->GetComponents<T>()) out.push_back(t);
    });
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* go = this; go; go = go->ParentObject())
        if (T* c = go->template GetComponent<T>()) return c;
    return nullptr;
}

}  // namespace engine
