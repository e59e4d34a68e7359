#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/method_arg.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {

class GameObject;
class Transform;
class Fields;

// Behaviour attached to a GameObject. The engine calls the lifecycle methods below; exceptions
// thrown from any of them are caught at that boundary and logged at error level, and the frame
// goes on with the next call.
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;

    // Type name as written in templates and scene files ("QuadMap", "BoxCollider").
    virtual std::string_view TypeName() const = 0;

    // Whether Update and friends are called; the Transform is always enabled.
    bool enabled() const { return enabled_; }
    void enabled(bool on);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Template and editor fields, listed once for loading, copying and saving.
    virtual void Serialize(Fields&) {}

    // Which per-frame callbacks the type overrides (ENGINE_COMPONENT works it out): the frame
    // loop walks only the components that have Update or LateUpdate, so a scene full of cells
    // costs nothing per frame for the cells that never update.
    static constexpr unsigned kUpdateCallback = 1;
    static constexpr unsigned kLateUpdateCallback = 2;
    virtual unsigned FrameCallbacks() const { return kUpdateCallback | kLateUpdateCallback; }

    // --- methods callable by name (Invoke, event lists wired in data) ---
    void RegisterMethod(std::string name, std::function<void()> method);
    void RegisterMethod(std::string name, std::function<void(const MethodArg&)> method);
    bool HasMethod(std::string_view name) const;
    // Calls a registered method; false when there is none of that name.
    bool CallMethod(std::string_view name, const MethodArg& arg = {});

    // --- delayed work, cancelled when the component is destroyed ---
    void Invoke(std::string_view method, float delay);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking(std::string_view method) const;
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Called when the world placement of this object (or an ancestor) becomes stale, for
    // components that asked with WatchTransform(true) (colliders keep their index fresh so).
    virtual void OnTransformChanged() {}
    // Called when this object's layer changes (colliders keep it in their index).
    virtual void OnLayerChanged() {}
    void WatchTransform(bool on) { watchesTransform_ = on; }

private:
    friend class GameObject;
    friend class Transform;
    friend class Scene;
    friend class Lifecycle;

    struct NamedMethod {
        std::string name;
        std::function<void(const MethodArg&)> call;
    };

    GameObject* gameObject_ = nullptr;
    std::vector<NamedMethod> methods_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableDelivered_ = false;  // OnEnable was the last of OnEnable/OnDisable called
    bool started_ = false;
    bool startQueued_ = false;
    bool destroying_ = false;
    bool watchesTransform_ = false;
};

// Declares the type name of a component class, as templates and scene files name it, and
// which per-frame callbacks it overrides (a type that inherits Component's own Update names
// Component's member).
#define ENGINE_COMPONENT(Type)                                                                              \
public:                                                                                                     \
    static constexpr std::string_view StaticTypeName() { return #Type; }                                   \
    std::string_view TypeName() const override { return StaticTypeName(); }                               \
    unsigned FrameCallbacks() const override {                                                             \
        using Self_ = Type;                                                                                 \
        using Plain_ = void (::engine::Component::*)();                                                     \
        return (std::is_same_v<decltype(&Self_::Update), Plain_> ? 0u : ::engine::Component::kUpdateCallback) | \
               (std::is_same_v<decltype(&Self_::LateUpdate), Plain_> ? 0u                                  \
                                                                      : ::engine::Component::kLateUpdateCallback); \
    }                                                                                                       \
                                                                                                            \
private:

}  // namespace engine

#include "engine/core/game_object.h"

namespace engine {

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

}  // namespace engine
