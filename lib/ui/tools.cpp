/*
 * Locks a control for a while after a tap and runs delayed actions. CanClick puts the component on
 * the shared DelayButtons list and leaves its removal to DelayCallBack.
 */
#include "lib/ui/tools.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/scheduler.h"

namespace lib::tuvo::Tool {

bool Tools::CanClick(engine::Component* button, float timeDelay) {
    if (!button) throw engine::MissingReferenceError("CanClick: no button to lock");
    const auto locked = [button](const engine::Ref<engine::Component>& r) {
        return r.get() == button;
    };
    if (std::any_of(DelayButtons.begin(), DelayButtons.end(), locked)) {
        engine::Debug::Log("Click chậm thôi: " + button->gameObject()->name());
        return false;
    }
    // Must come before the delay is started: a wait of 0 runs the removal at once, and an entry
    // added after that would stay locked.
    DelayButtons.emplace_back(button);
    const engine::Ref<engine::Component> key(button);
    DelayCallBack(
        [key] {
            // A destroyed button reads as none: its entry is dropped with the other dead ones.
            const auto it = std::find_if(DelayButtons.begin(), DelayButtons.end(),
                                         [&](const auto& r) { return r.get() == key.get(); });
            // Removes one entry per callback, so two destroyed buttons are cleared by their two
            // timers.
            if (it != DelayButtons.end()) DelayButtons.erase(it);
        },
        timeDelay);
    return true;
}

void Tools::DelayCallBack(std::function<void()> action, float time) {
    // The cast drops fractions of a millisecond: 0.0005 s becomes 0 and counts as no wait.
    const int milliseconds = static_cast<int>(time * 1000.0f);
    engine::Scheduler::Realtime(milliseconds, [action = std::move(action)] {
        if (action) action();
    });
}

}  // namespace lib::tuvo::Tool
