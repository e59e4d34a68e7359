#pragma once

#include "engine/core/ref.h"

namespace engine {

class Component;

// Per-frame advance for components that need it only while something runs (an effect that
// plays, a sound that is heard): they join while running and leave when done, so the idle ones
// of a large scene cost nothing per frame. Ticks run with the frame systems, after delayed work
// and before LateUpdate, in joining order; a destroyed member is dropped without a call.
class TickList {
  public:
    using Tick = void (*)(Component&);
    // Joining twice keeps one entry.
    static void Join(Component* component, Tick tick);
    static void Leave(Component* component);
    static bool Contains(const Component* component);
};

}  // namespace engine
