/*
 * Implements the parts of a component that depend on its object, its scene or the scheduler. Named
 * methods sit in a list searched by name: CallMethod runs one at once, while Invoke checks the
 * name and hands it to the Scheduler. Coroutines go there too, with the component as their owner.
 * The object pointer is used without a null check, so the component must already be attached.
 */
#include "engine/core/component.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scheduler.h"

namespace engine {

Transform* Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }

void Component::enabled(bool on) {
    // Setting the same value again stops here, so the scene hears only of real changes.
    if (on == enabled_) return;
    enabled_ = on;
    gameObject_->scene()->EnabledChanged(this);
}

// A component being destroyed counts as inactive even while its enabled flag is still set.
bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroying_ && gameObject_->activeInHierarchy();
}

void Component::RegisterMethod(std::string name, std::function<void()> method) {
    // Wraps the method in one that ignores its argument, so a single list serves both forms.
    RegisterMethod(std::move(name), [m = std::move(method)](const MethodArg&) { m(); });
}

void Component::RegisterMethod(std::string name, std::function<void(const MethodArg&)> method) {
    for (auto& m : methods_)
        if (m.name == name) {
            // Registering a name again replaces the old method. Names therefore stay unique, and
            // lookups can stop at the first match.
            m.call = std::move(method);
            return;
        }
    methods_.push_back({std::move(name), std::move(method)});
}

bool Component::HasMethod(std::string_view name) const {
    for (const auto& m : methods_)
        if (m.name == name) return true;
    return false;
}

bool Component::CallMethod(std::string_view name, const MethodArg& arg) {
    for (const auto& m : methods_)
        if (m.name == name) {
            auto call = m.call;  // the method may register others while it runs
            call(arg);
            return true;
        }
    return false;
}

void Component::Invoke(std::string_view method, float delay) {
    // Checked now, so a wrong name is reported at the call rather than after the delay.
    if (!HasMethod(method)) {
        Debug::LogError("Trying to Invoke method: " + std::string(TypeName()) + "." + std::string(method) +
                        " couldn't be called.");
        return;
    }
    Scheduler::Invoke(this, std::string(method), delay);
}

void Component::CancelInvoke() { Scheduler::CancelInvoke(this, {}); }
void Component::CancelInvoke(std::string_view method) { Scheduler::CancelInvoke(this, method); }
bool Component::IsInvoking(std::string_view method) const { return Scheduler::IsInvoking(this, method); }

RoutineHandle Component::StartCoroutine(Routine routine) {
    // The enabled flag is not tested: a disabled component on an active object can still start
    // coroutines.
    if (destroying_ || !gameObject_->activeInHierarchy()) {
        Debug::LogError("Coroutine couldn't be started because the game object '" + name() +
                        "' is inactive");
        return {};
    }
    return Scheduler::StartRoutine(this, std::move(routine));
}

// Only the handle is passed on, so this component's ownership of the routine is not checked here.
void Component::StopCoroutine(RoutineHandle handle) { Scheduler::StopRoutine(handle); }
void Component::StopAllCoroutines() { Scheduler::StopRoutines(this); }

}  // namespace engine
