/*
 * Keeps the one running scene in a static slot and drives it frame by frame. Step passes that
 * scene, the clocks, input, scheduler and registered systems through a fixed sequence, and Reset
 * puts all of them back to a fresh state.
 */
#include "engine/core/engine.h"

#include <algorithm>

#include "engine/core/input.h"
#include "engine/core/lifecycle.h"
#include "engine/core/scene.h"
#include "engine/core/scheduler.h"
#include "engine/core/time.h"

namespace engine {
namespace {
std::unique_ptr<Scene>& SceneSlot() {
    static std::unique_ptr<Scene> scene = std::make_unique<Scene>(true);
    return scene;
}

// Each component is checked again right before its call, so one that an earlier callback disabled
// or destroyed in this pass is skipped.
template <class F>
void RunList(const std::vector<Component*>& cached, F&& call) {
    // A copy: callbacks may add or destroy objects while the list is walked.
    const std::vector<Component*> list = cached;
    for (Component* c : list)
        if (c->alive() && Lifecycle::Runnable(c) && c->gameObject()->activeInHierarchy()) call(c);
}
}  // namespace

Scene& Engine::scene() { return *SceneSlot(); }

void Engine::Step(float dt) {
    Scene& s = scene();
    inFrame_ = true;
    Input::BeginFrame();
    Time::Advance(dt < 0 ? 0 : dt);
    s.RunPendingStarts();
    RunList(s.UpdateList(), [](Component* c) { Lifecycle::Update(c); });
    Scheduler::RunDue();
    // Iterates a copy, so a system may add or remove systems here; the change counts from the next
    // frame.
    for (FrameSystem* sys : std::vector<FrameSystem*>(systems_)) sys->AfterDelayedWork();
    RunList(s.LateUpdateList(), [](Component* c) { Lifecycle::LateUpdate(c); });
    Scheduler::RunRealtime();
    s.FlushDestroyQueue();
    inFrame_ = false;
    s.FreeGraveyard();
}

void Engine::Reset() {
    scene().Clear(false);
    scene().FreeGraveyard();
    // The new scene is built before the assignment deletes the old one.
    SceneSlot() = std::make_unique<Scene>(true);
    Scheduler::Reset();
    for (FrameSystem* sys : systems_) sys->Reset();
    Time::Reset();
    Input::Reset();
    Application::targetFrameRate_ = -1;
    Application::quitRequested_ = false;
}

void Engine::AddSystem(FrameSystem* system) {
    if (std::find(systems_.begin(), systems_.end(), system) == systems_.end()) systems_.push_back(system);
}

void Engine::RemoveSystem(FrameSystem* system) { std::erase(systems_, system); }

}  // namespace engine
