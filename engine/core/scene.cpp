/*
 * Keeps the objects of a scene and turns changes in the hierarchy into lifecycle calls. Activating
 * an object or adding a component leads to Wake, which queues first-time Starts for
 * RunPendingStarts; deactivating leads to Sleep. Destruction unlinks a subtree, marks it dead and
 * parks its memory in the graveyard until FreeGraveyard. Structural changes bump version_, which
 * tells the cached update lists to rebuild on their next use. In a scene that is not live, the
 * same calls change the data but run no callbacks.
 */
#include "engine/core/scene.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/lifecycle.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"

namespace engine {

Scene::Scene(bool live) : live_(live) {}

Scene::~Scene() {
    // Plain teardown: no callbacks, the process or test fixture is going away.
    for (auto& o : objects_) {
        // Everything is marked dead before the first object is freed, so a Ref read during the
        // teardown gives none.
        o->MarkDead();
        for (auto& c : o->components_) c->MarkDead();
    }
}

Scene& Scene::active() { return Engine::scene(); }

GameObject* Scene::CreateObject(std::string name, Transform* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(this, std::move(name)));
    GameObject* go = owned.get();
    // The slot is the object's index in objects_, which lets DestroyImmediate take it out without
    // a search.
    go->sceneSlot_ = objects_.size();
    objects_.push_back(std::move(owned));
    auto transform = std::make_unique<Transform>();
    transform->gameObject_ = go;
    go->transform_ = transform.get();
    go->components_.push_back(std::move(transform));
    roots_.push_back(go->transform_);
    HierarchyChanged();
    if (parent) go->transform_->SetParent(parent, false);
    return go;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    for (Transform* t : roots_)
        if (!t->gameObject()->destroying_) out.push_back(t->gameObject());
    return out;
}

// For "UI/Canvas/Timer" the root must be named "UI", and "Canvas/Timer" goes to that root's
// Transform::Find. If the rest is not found there, the loop goes on to the next root of the same
// name.
GameObject* Scene::Find(std::string_view path) const {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (Transform* t : roots_) {
        if (t->name() != first || t->gameObject()->destroying_) continue;
        if (slash == std::string_view::npos) return t->gameObject();
        if (Transform* found = t->Find(path.substr(slash + 1))) return found->gameObject();
    }
    return nullptr;
}

// Depth first with each parent ahead of its children; this is the hierarchy order that Wake, Sleep
// and the frame lists rely on.
void Scene::Collect(GameObject* root, std::vector<GameObject*>& out) const {
    out.push_back(root);
    for (Transform* child : root->transform_->children_) Collect(child->gameObject(), out);
}

void Scene::EndBuild() {
    // Builds nest: only the EndBuild that brings the count to zero wakes anything, and a call with
    // no build open does nothing.
    if (building_ == 0 || --building_ > 0) return;
    // The list is taken out first because an Awake may open another build, which adds to
    // builtRoots_ while this loop runs.
    auto roots = std::move(builtRoots_);
    builtRoots_.clear();
    for (auto& r : roots)
        if (GameObject* go = r.get(); go && go->activeInHierarchy()) Wake(go);
}

// Awake and OnEnable for every component of the active part of the subtree, in hierarchy order.
void Scene::Wake(GameObject* root) {
    if (!live_) return;
    if (building_) {
        builtRoots_.push_back(root);
        return;
    }
    std::vector<GameObject*> order;
    Collect(root, order);
    for (GameObject* go : order) {
        if (!go->alive() || go->destroying_ || !go->activeInHierarchy()) continue;
        // An index loop, since an Awake or OnEnable may add components and reallocate the vector.
        for (size_t i = 0; i < go->components_.size(); ++i) {
            Component* c = go->components_[i].get();
            if (c->destroying_) continue;
            Lifecycle::Awake(c);
            // Awake may have deactivated its own object; the remaining components then wait until
            // it becomes active again.
            if (!go->alive() || !go->activeInHierarchy()) break;
            if (c->enabled_) {
                Lifecycle::Enable(c);
                // The queued flag keeps a component from entering pendingStarts_ twice when it is
                // switched off and on before its Start.
                if (Lifecycle::NeedsStart(c) && !Lifecycle::StartQueued(c)) {
                    Lifecycle::MarkStartQueued(c, true);
                    pendingStarts_.push_back(c);
                }
            }
        }
    }
}

// OnDisable for every component that had OnEnable, and routines stop with their object.
void Scene::Sleep(GameObject* root) {
    if (!live_) return;
    std::vector<GameObject*> order;
    Collect(root, order);
    for (GameObject* go : order)
        for (size_t i = 0; i < go->components_.size(); ++i) {
            Component* c = go->components_[i].get();
            Lifecycle::Disable(c);
            Scheduler::StopRoutines(c);
        }
}

// `wasActive` is the state in the hierarchy before the change. Toggling an object under an
// inactive parent leaves that state false on both sides, so nothing wakes or sleeps.
void Scene::ActivityChanged(GameObject* object, bool wasActive) {
    HierarchyChanged();
    bool now = object->activeInHierarchy();
    if (now == wasActive) return;
    if (now) Wake(object);
    else Sleep(object);
}

void Scene::ComponentAdded(Component* c) {
    HierarchyChanged();
    if (c->gameObject()->activeInHierarchy()) Wake(c->gameObject());
}

void Scene::EnabledChanged(Component* c) {
    // A component that has not had its Awake is left alone here; Wake enables it once its object
    // is active.
    if (!live_ || !c->awoken_ || !c->gameObject()->activeInHierarchy()) return;
    if (c->enabled_) {
        Lifecycle::Enable(c);
        if (Lifecycle::NeedsStart(c) && !Lifecycle::StartQueued(c)) {
            Lifecycle::MarkStartQueued(c, true);
            pendingStarts_.push_back(c);
        }
    } else {
        Lifecycle::Disable(c);
    }
}

void Scene::DestroyImmediate(GameObject* object) {
    if (!object || !object->alive() || object->destroying_) return;
    std::vector<GameObject*> order;
    Collect(object, order);
    // The whole subtree is flagged before any callback runs, so a callback that destroys one of
    // these objects again returns at the check above, and Wake passes over them.
    for (GameObject* go : order) go->destroying_ = true;
    if (live_) {
        // Two passes: every component in the subtree gets its Disable before the first one gets
        // its Destroy.
        for (GameObject* go : order)
            for (auto& c : go->components_) Lifecycle::Disable(c.get());
        for (GameObject* go : order)
            for (size_t i = 0; i < go->components_.size(); ++i) Lifecycle::Destroy(go->components_[i].get());
    }
    // Only the top of the subtree is unlinked; its descendants keep their links to each other.
    auto& siblings = object->transform_->siblings();
    siblings.erase(std::find(siblings.begin(), siblings.end(), object->transform_));
    object->transform_->parent_ = nullptr;
    for (GameObject* go : order) {
        for (auto& c : go->components_) c->MarkDead();
        go->MarkDead();
        // The last object takes the freed slot.
        const std::size_t slot = go->sceneSlot_;
        // With five objects, freeing slot 1 moves the object from slot 4 into it and updates its
        // sceneSlot_. The order of objects_ therefore says nothing about the hierarchy.
        graveyardObjects_.push_back(std::move(objects_[slot]));
        if (slot + 1 != objects_.size()) {
            objects_[slot] = std::move(objects_.back());
            objects_[slot]->sceneSlot_ = slot;
        }
        objects_.pop_back();
    }
    HierarchyChanged();
    // During a frame the memory is kept, because code further up the stack or a frame list may
    // still hold raw pointers to these objects.
    if (!Engine::inFrame()) FreeGraveyard();
}

void Scene::DestroyImmediate(Component* component) {
    if (!component || !component->alive() || component->destroying_) return;
    if (component == component->gameObject()->transform()) {
        Debug::LogError("Destroying the Transform of '" + component->name() +
                        "' is not allowed; destroy the GameObject instead");
        return;
    }
    if (live_) Lifecycle::Destroy(component);
    component->MarkDead();
    auto& list = component->gameObject()->components_;
    // Looked up after the callbacks, which may have added or removed components and moved this
    // one.
    auto it = std::find_if(list.begin(), list.end(), [component](const auto& p) { return p.get() == component; });
    graveyardComponents_.push_back(std::move(*it));
    list.erase(it);
    HierarchyChanged();
    if (!Engine::inFrame()) FreeGraveyard();
}

void Scene::QueueDestroy(Object* object) {
    if (object && object->alive()) destroyQueue_.push_back(Ref<Object>(object));
}

void Scene::FlushDestroyQueue() {
    // Index loop: OnDestroy may queue more objects, which go in this same flush.
    for (size_t i = 0; i < destroyQueue_.size(); ++i) {
        // An object queued twice, or already destroyed along with its parent, reads as none here.
        Object* o = destroyQueue_[i].get();
        if (!o) continue;
        if (auto* go = dynamic_cast<GameObject*>(o)) DestroyImmediate(go);
        else if (auto* c = dynamic_cast<Component*>(o)) DestroyImmediate(c);
    }
    destroyQueue_.clear();
}

void Scene::FreeGraveyard() {
    graveyardComponents_.clear();
    graveyardObjects_.clear();
}

void Scene::RunPendingStarts() {
    // Components queued by a Start go into the emptied list and wait for the next call.
    auto starts = std::move(pendingStarts_);
    pendingStarts_.clear();
    for (auto& r : starts) {
        Component* c = r.get();
        if (!c) continue;
        if (c->isActiveAndEnabled()) Lifecycle::Start(c);
        else Lifecycle::MarkStartQueued(c, false);  // queued again when it is next enabled
    }
}

void Scene::RebuildFrameLists() {
    updateList_.clear();
    lateUpdateList_.clear();
    std::vector<GameObject*> order;
    for (Transform* root : roots_) {
        order.clear();
        Collect(root->gameObject(), order);
        for (GameObject* go : order) {
            if (!go->activeInHierarchy()) continue;
            // Index 0 is the Transform that CreateObject adds first, so it is skipped.
            for (size_t i = 1; i < go->components_.size(); ++i) {
                Component* c = go->components_[i].get();
                const unsigned callbacks = c->FrameCallbacks();
                if (callbacks & Component::kUpdateCallback) updateList_.push_back(c);
                if (callbacks & Component::kLateUpdateCallback) lateUpdateList_.push_back(c);
            }
        }
    }
    // version_ starts at 1 and this field at 0, so the first request always builds the lists.
    // EnabledChanged does not bump version_ itself, so switching a component on or off is no
    // reason to rebuild.
    updateListVersion_ = version_;
}

// Returns the cached vector itself; a later call to either getter refills it in place if the
// hierarchy has changed.
const std::vector<Component*>& Scene::UpdateList() {
    if (updateListVersion_ != version_) RebuildFrameLists();
    return updateList_;
}

const std::vector<Component*>& Scene::LateUpdateList() {
    if (updateListVersion_ != version_) RebuildFrameLists();
    return lateUpdateList_;
}

void Scene::Clear(bool keepPersistent) {
    // Roots are gathered first because DestroyImmediate erases from roots_.
    std::vector<GameObject*> doomed;
    for (Transform* t : roots_)
        if (!keepPersistent || !t->gameObject()->dontDestroyOnLoad_) doomed.push_back(t->gameObject());
    for (GameObject* go : doomed) DestroyImmediate(go);
    destroyQueue_.clear();
}

}  // namespace engine
