#pragma once

#include <exception>
#include <string>

#include "engine/core/component.h"
#include "engine/core/log.h"

namespace engine {

// Calls into components at the engine's callback boundary: a failure inside one callback is
// logged at error level and does not stop the frame.
class Lifecycle {
public:
    template <class F>
    static void Guard(const Component* c, const char* what, F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            Report(c, what, e.what());
        } catch (...) {
            Report(c, what, "unknown exception");
        }
    }
    static void Report(const Component* c, const char* what, const char* message);

    static void Awake(Component* c);
    static void Enable(Component* c);
    static void Disable(Component* c);
    static void Start(Component* c);
    static void Update(Component* c) { Guard(c, "Update", [c] { c->Update(); }); }
    static void LateUpdate(Component* c) { Guard(c, "LateUpdate", [c] { c->LateUpdate(); }); }
    static void Destroy(Component* c);
    static bool Runnable(const Component* c) {
        return c->started_ && !c->destroying_ && c->enabled_ && c->enableDelivered_;
    }
    static bool NeedsStart(const Component* c) { return !c->started_; }
    static void MarkStartQueued(Component* c, bool queued) { c->startQueued_ = queued; }
    static bool StartQueued(const Component* c) { return c->startQueued_; }
};

}  // namespace engine
