#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/method_arg.h"
#include "engine/core/ref.h"

namespace engine {

class GameObject;

// An event list as scenes and templates wire them: listeners added in code, plus calls written
// in data as (target object, method name, argument). A method is named "Type.Method" to pick the
// component, or just "Method" for the first component of the target that has it.
//
// Copies share one list (handing a list to another component hands the same list); Clone()
// makes an independent one.
class EventList {
public:
    using ListenerId = unsigned long long;
    struct PersistentCall {
        Ref<GameObject> target;
        std::string method;
        MethodArg argument;
    };

    EventList();

    ListenerId AddListener(std::function<void()> listener);
    bool RemoveListener(ListenerId id);
    // Removes the listeners added in code; calls written in data stay.
    void RemoveAllListeners();

    void AddPersistentCall(GameObject* target, std::string method, MethodArg argument = {});
    const std::vector<PersistentCall>& persistentCalls() const { return state_->persistent; }
    std::vector<PersistentCall>& persistentCalls() { return state_->persistent; }

    // Data calls first, in their order, then code listeners in the order they were added.
    void Invoke() const;
    EventList Clone() const;
    bool SameListAs(const EventList& other) const { return state_ == other.state_; }

private:
    struct Listener {
        ListenerId id;
        std::function<void()> call;
    };
    struct State {
        std::vector<PersistentCall> persistent;
        std::vector<Listener> listeners;
        ListenerId lastId = 0;
    };
    std::shared_ptr<State> state_;
};

}  // namespace engine
