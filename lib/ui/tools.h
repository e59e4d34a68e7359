#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace lib::tuvo::Tool {

// Guards controls against repeated taps, and runs actions after a real-time wait.
class Tools {
  public:
    Tools() = delete;

    // Components locked right now, each until its own delay has passed.
    static inline std::vector<engine::Ref<engine::Component>> DelayButtons;

    // False (with a log line naming the object) while `button` is locked; otherwise locks it
    // for `timeDelay` seconds of real time and returns true. A delay of 0 never locks.
    static bool CanClick(engine::Component* button, float timeDelay);
    // Runs `action` after `time` seconds of real time, counted in whole milliseconds; the wait
    // belongs to no object, and a wait of 0 runs the action before this returns.
    static void DelayCallBack(std::function<void()> action, float time);
};

}  // namespace lib::tuvo::Tool
