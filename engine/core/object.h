#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

class Object;

// Shared by an object and every handle to it; `object` turns null when the object is destroyed,
// which is how handles tell a live object from a dead one.
struct LifeToken {
    Object* object;
};

// Thrown when code reaches through a handle whose object is gone (or was never set).
class MissingReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Base of everything that lives in a scene: game objects and their components.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return id_; }
    const std::shared_ptr<LifeToken>& life() const { return life_; }
    bool alive() const { return life_->object != nullptr; }

    // Removes the object at the end of the frame (after `delay` seconds of game time when > 0).
    static void Destroy(Object* object, float delay = 0.0f);
    // Removes the object at once: its OnDisable/OnDestroy run and handles read none on return.
    static void DestroyImmediate(Object* object);

private:
    friend class Scene;
    void MarkDead() { life_->object = nullptr; }

    int id_;
    std::shared_ptr<LifeToken> life_;
};

}  // namespace engine
