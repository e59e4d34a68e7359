/*
 * Delivers component callbacks at most once per state change, using flags on the component, and
 * sends each through Guard.
 */
#include "engine/core/lifecycle.h"

#include "engine/core/game_object.h"
#include "engine/core/scheduler.h"

namespace engine {

void Lifecycle::Report(const Component* c, const char* what, const char* message) {
    std::string where = c ? std::string(c->TypeName()) : std::string("?");
    if (c && c->gameObject()) where += " on '" + c->gameObject()->name() + "'";
    Debug::LogError(where + " " + what + ": " + message);
}

void Lifecycle::Awake(Component* c) {
    if (c->awoken_) return;
    // Set before the call, so an Awake that throws or leads back here is not run twice.
    c->awoken_ = true;
    Guard(c, "Awake", [c] { c->Awake(); });
}

void Lifecycle::Enable(Component* c) {
    if (c->enableDelivered_ || c->destroying_) return;
    c->enableDelivered_ = true;
    Guard(c, "OnEnable", [c] { c->OnEnable(); });
}

void Lifecycle::Disable(Component* c) {
    // Pairs with Enable: OnDisable runs only after a delivered OnEnable.
    if (!c->enableDelivered_) return;
    c->enableDelivered_ = false;
    Guard(c, "OnDisable", [c] { c->OnDisable(); });
}

void Lifecycle::Start(Component* c) {
    c->startQueued_ = false;
    if (c->started_ || c->destroying_) return;
    c->started_ = true;
    Guard(c, "Start", [c] { c->Start(); });
}

void Lifecycle::Destroy(Component* c) {
    if (c->destroying_) return;
    Disable(c);
    c->destroying_ = true;
    // A component that never woke gets no OnDestroy.
    if (c->awoken_) Guard(c, "OnDestroy", [c] { c->OnDestroy(); });
    // Runs after the callbacks, so work they scheduled is already registered.
    Scheduler::ForgetOwner(c);
}

}  // namespace engine
