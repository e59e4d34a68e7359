/*
 * Copies an object tree into a scene while a build scope is open on that scene; a template takes
 * the same path as a live object, through its root.
 */
#include "engine/templates/instantiate.h"

#include "engine/core/scene.h"
#include "engine/templates/tree_copy.h"

namespace engine {
namespace {

// Wakes the copy only once it is complete, also when copying throws half-way.
class BuildScope {
  public:
    explicit BuildScope(Scene& scene) : scene_(scene) { scene_.BeginBuild(); }
    ~BuildScope() { scene_.EndBuild(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

  private:
    Scene& scene_;
};

}  // namespace

GameObject* Instantiate(const GameObject& original, Transform* parent) {
    // A parent decides the scene, so the copy always lands in the scene its parent belongs to.
    Scene& scene = parent ? *parent->gameObject()->scene() : Scene::active();
    // Opened before the copy starts and closed after the return value is taken.
    BuildScope build(scene);
    return TreeCopy::Copy({&original}, scene, parent).front();
}

GameObject* Instantiate(const ObjectTemplate& original, Transform* parent) {
    return Instantiate(original.root(), parent);
}

}  // namespace engine
