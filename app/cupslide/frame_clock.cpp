/*
 * Measures frame time and sleeps out the rest of a frame, both from the moment of the last Tick.
 */
#include "app/cupslide/frame_clock.h"

#include <algorithm>
#include <thread>

#include "engine/core/time.h"

namespace cupslide {

FrameClock::FrameClock() : last_(Clock::now()) {}

float FrameClock::Tick() {
    const Clock::time_point now = Clock::now();
    const float dt = std::chrono::duration<float>(now - last_).count();
    last_ = now;
    // After a 2 second stall this gives 0.25; last_ has already moved on, so the remaining time is
    // dropped, not caught up later.
    return std::clamp(dt, 0.0f, 0.25f);
}

void FrameClock::WaitForTargetFrameRate() const {
    const int fps = engine::Application::targetFrameRate();
    if (fps <= 0) return;
    const auto frame =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
    // At 60 fps a frame that took 10 ms sleeps about 6.7 ms; a late one does not sleep.
    std::this_thread::sleep_until(last_ + frame);
}

}  // namespace cupslide
