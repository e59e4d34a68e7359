#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/object.h"

namespace engine {

// A weak handle to a scene object, a component or an interface a component implements. It reads
// as none once its object is destroyed; reaching through a none handle throws
// MissingReferenceError instead of touching freed memory.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p) {
        if (!p) return;
        if constexpr (std::is_base_of_v<Object, T>) {
            token_ = p->life();
        } else {
            auto* object = dynamic_cast<Object*>(p);
            if (object) token_ = object->life();
            else ptr_ = nullptr;
        }
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return token_ && token_->object ? ptr_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &deref(); }
    T& operator*() const { return deref(); }
    void reset() {
        token_.reset();
        ptr_ = nullptr;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    T& deref() const {
        T* p = get();
        if (!p) throw MissingReferenceError("the object behind this reference was destroyed or never set");
        return *p;
    }

    std::shared_ptr<LifeToken> token_;
    T* ptr_ = nullptr;
};

}  // namespace engine
