#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class GameObject;
class Component;
class Transform;

// Owns a tree of GameObjects. The running scene (Scene::active()) drives the lifecycle of what it
// holds; a dormant scene (the template store) only keeps objects as data: nothing in it wakes,
// updates or starts.
class Scene {
public:
    explicit Scene(bool live);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    static Scene& active();

    bool live() const { return live_; }
    GameObject* CreateObject(std::string name, Transform* parent = nullptr);
    std::vector<GameObject*> GetRootGameObjects() const;
    std::vector<Transform*>& rootTransforms() { return roots_; }
    // Object by slash path from the roots ("UI/Canvas/Timer"), or null.
    GameObject* Find(std::string_view path) const;
    int objectCount() const { return static_cast<int>(objects_.size()); }

    // While a build is open, new objects and components wait; EndBuild wakes them all in
    // hierarchy order, so every Awake sees the whole copy with its references resolved.
    void BeginBuild() { ++building_; }
    void EndBuild();
    bool building() const { return building_ > 0; }

    // Destroys every object (keeping DontDestroyOnLoad roots when asked), with their callbacks.
    void Clear(bool keepPersistent);

    // --- used by the engine's own classes ---
    void HierarchyChanged() { ++version_; }
    void ActivityChanged(GameObject* object, bool wasActiveInHierarchy);
    void ComponentAdded(Component* component);
    void EnabledChanged(Component* component);
    void DestroyImmediate(GameObject* object);
    void DestroyImmediate(Component* component);
    void QueueDestroy(Object* object);
    void FlushDestroyQueue();
    void FreeGraveyard();
    void RunPendingStarts();
    // Components of active objects that override Update (LateUpdate), in hierarchy order.
    const std::vector<Component*>& UpdateList();
    const std::vector<Component*>& LateUpdateList();

private:
    void Wake(GameObject* root);
    void Sleep(GameObject* root);
    void Collect(GameObject* root, std::vector<GameObject*>& out) const;

    bool live_;
    int building_ = 0;
    unsigned long long version_ = 1;
    unsigned long long updateListVersion_ = 0;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Transform*> roots_;
    std::vector<Ref<GameObject>> builtRoots_;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<Ref<Object>> destroyQueue_;
    std::vector<std::unique_ptr<GameObject>> graveyardObjects_;
    std::vector<std::unique_ptr<Component>> graveyardComponents_;
    void RebuildFrameLists();
    std::vector<Component*> updateList_;
    std::vector<Component*> lateUpdateList_;
};

}  // namespace engine
