/*
 * Calls a function once per frame for each listed component, in joining order. The list lives in
 * one TickSystem, created and added to the engine when the list is first used. Entries go stale by
 * Leave or by the component's end, and are swept after each pass.
 */
#include "engine/core/tick_list.h"

#include <algorithm>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/engine.h"

namespace engine {
namespace {

class TickSystem final : public FrameSystem {
  public:
    struct Member {
        Ref<Component> component;
        TickList::Tick tick;
    };

    void AfterDelayedWork() override {
        // A tick may make members leave or join; joiners wait for the next frame.
        const std::size_t count = members.size();
        // The second bound matters if a tick empties the list through Reset.
        for (std::size_t i = 0; i < count && i < members.size(); ++i) {
            // Copied because a tick that joins a component may reallocate the vector.
            const Member m = members[i];
            if (Component* c = m.component.get()) m.tick(*c);
        }
        std::erase_if(members, [](const Member& m) { return !m.component; });
    }
    void Reset() override { members.clear(); }

    std::vector<Member> members;
};

TickSystem& System() {
    static TickSystem system;
    static const bool added = (Engine::AddSystem(&system), true);
    (void)added;
    return system;
}

}  // namespace

void TickList::Join(Component* component, Tick tick) {
    if (!component || Contains(component)) return;
    System().members.push_back({Ref<Component>(component), tick});
}

void TickList::Leave(Component* component) {
    auto& members = System().members;
    // Emptied in place, not erased, so that a pass in progress keeps its indices.
    for (auto& m : members)
        if (m.component.get() == component) m.component.reset();
}

bool TickList::Contains(const Component* component) {
    for (const auto& m : System().members)
        if (m.component.get() == component) return true;
    return false;
}

}  // namespace engine
