#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/serialize/fields.h"

namespace lib::tuvo {

// Base of a component that exists once: the first one created registers as the class-wide
// instance, and any later one removes its own object. T is the derived class.
template <class T>
class sSingleton : public engine::Component {
  public:
    // Keeps the instance's object when the scene is replaced (a root object only).
    bool DontDestroyOnLoad = false;

    // The registered instance; null when none is alive.
    static T* gInstance() { return instance_.get(); }

    void Serialize(engine::Fields& f) override { f("DontDestroyOnLoad", DontDestroyOnLoad); }

  protected:
    // Registration, when the component is created. A duplicate's object is destroyed at the
    // end of the frame; derived classes that add to this step run it first.
    void Awake() override {
        if (instance_) {
            engine::Object::Destroy(gameObject());
            return;
        }
        instance_ = static_cast<T*>(this);
        Init();
        if (DontDestroyOnLoad) engine::GameObject::DontDestroyOnLoad(gameObject());
    }
    // Set-up that runs right after registration.
    virtual void Init() {}

  private:
    static inline engine::Ref<T> instance_;
};

}  // namespace lib::tuvo
