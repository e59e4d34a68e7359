#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Scene;

// A subsystem that takes part in every frame (tweens, physics upkeep, audio...).
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    // After delayed calls and routines, before LateUpdate.
    virtual void AfterDelayedWork() {}
    // Forget everything: a fresh world is starting (tests, scene replacement).
    virtual void Reset() {}
};

// Owns the running scene and steps the world one frame at a time.
//
// One frame, in this order:
//   1. input events fed since the last frame are latched; the clocks advance
//   2. pending Start calls
//   3. Update, in hierarchy order
//   4. delayed calls and routines that fall due, in request order
//   5. frame systems (tweens)
//   6. LateUpdate, in hierarchy order
//   7. real-time callbacks that fall due
//   8. objects destroyed with Destroy are removed
class Engine {
public:
    static void Step(float dt);
    // Destroys everything and starts a fresh world (clocks, input, delayed work, systems).
    static void Reset();
    static Scene& scene();
    static bool inFrame() { return inFrame_; }
    static void AddSystem(FrameSystem* system);
    static void RemoveSystem(FrameSystem* system);

private:
    static inline bool inFrame_ = false;
    static inline std::vector<FrameSystem*> systems_;
};

}  // namespace engine
