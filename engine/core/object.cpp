/*
 * Gives each object an id and a life token that its handles share, and passes destruction on to
 * the scene that holds it, queued by Destroy or at once by DestroyImmediate.
 */
#include "engine/core/object.h"

#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "engine/core/scheduler.h"

namespace engine {
namespace {
int g_nextId = 0;

Scene* SceneOf(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object)) return go->scene();
    if (auto* c = dynamic_cast<Component*>(object)) return c->gameObject() ? c->gameObject()->scene() : nullptr;
    return nullptr;
}
}  // namespace

Object::Object() : id_(++g_nextId), life_(std::make_shared<LifeToken>(LifeToken{this})) {}

Object::~Object() { life_->object = nullptr; }

void Object::Destroy(Object* object, float delay) {
    if (!object || !object->alive()) return;
    if (delay > 0) {
        // The delayed action holds a Ref instead of the raw pointer, so an object that is
        // destroyed during the delay reads as none and is skipped.
        Ref<Object> target(object);
        Scheduler::After(delay, [target] {
            if (Object* o = target.get()) Destroy(o);
        });
        return;
    }
    if (Scene* s = SceneOf(object)) s->QueueDestroy(object);
}

void Object::DestroyImmediate(Object* object) {
    if (!object || !object->alive()) return;
    Scene* s = SceneOf(object);
    if (!s) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) s->DestroyImmediate(go);
    else s->DestroyImmediate(static_cast<Component*>(object));
}

}  // namespace engine
