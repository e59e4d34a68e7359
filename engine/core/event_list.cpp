/*
 * Raises a shared list of calls wired in data and listeners added in code. Invoke resolves each
 * data call by name at the moment it is raised, so components may come and go between raises.
 */
#include "engine/core/event_list.h"

#include "engine/core/component.h"
#include "engine/core/log.h"

namespace engine {
namespace {
// Splits at the last dot: "Game.Door.Open" gives type "Game.Door" and method "Open". The resulting
// methodName is a view into `method`, so that string must outlive it.
Component* FindReceiver(GameObject* target, std::string_view method, std::string_view& methodName) {
    std::string_view type;
    methodName = method;
    if (auto dot = method.rfind('.'); dot != std::string_view::npos) {
        type = method.substr(0, dot);
        methodName = method.substr(dot + 1);
    }
    for (const auto& c : target->components()) {
        if (!type.empty() && c->TypeName() != type) continue;
        if (c->HasMethod(methodName)) return c.get();
    }
    return nullptr;
}
}  // namespace

EventList::EventList() : state_(std::make_shared<State>()) {}

EventList::ListenerId EventList::AddListener(std::function<void()> listener) {
    // Ids start at 1 and keep counting after removals, so an old id does not match a newer
    // listener.
    const ListenerId id = ++state_->lastId;
    state_->listeners.push_back({id, std::move(listener)});
    return id;
}

bool EventList::RemoveListener(ListenerId id) {
    return std::erase_if(state_->listeners, [id](const Listener& l) { return l.id == id; }) > 0;
}

void EventList::RemoveAllListeners() { state_->listeners.clear(); }

void EventList::AddPersistentCall(GameObject* target, std::string method, MethodArg argument) {
    state_->persistent.push_back({Ref<GameObject>(target), std::move(method), std::move(argument)});
}

void EventList::Invoke() const {
    // Copies: a listener may change the list while it is being raised.
    const auto persistent = state_->persistent;
    // A listener removed during the raise is still called this time, and one added waits for the
    // next Invoke.
    const auto listeners = state_->listeners;
    for (const auto& call : persistent) {
        GameObject* target = call.target.get();
        if (!target) continue;  // its object is gone: nothing to call
        std::string_view methodName;
        Component* receiver = FindReceiver(target, call.method, methodName);
        if (!receiver) {
            Debug::LogError("event list: no method '" + call.method + "' on '" + target->name() + "'");
            continue;
        }
        receiver->CallMethod(methodName, call.argument);
    }
    for (const auto& l : listeners) l.call();
}

EventList EventList::Clone() const {
    EventList copy;
    copy.state_->persistent = state_->persistent;
    copy.state_->listeners = state_->listeners;
    // Carries the counter over so new ids in the copy cannot clash with the copied listeners:
    // after ids 1 to 3, the next is 4.
    copy.state_->lastId = state_->lastId;
    return copy;
}

}  // namespace engine
