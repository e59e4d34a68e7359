#pragma once

#include <chrono>

namespace cupslide {

// The wall clock the main loop steps the engine with, and the wait that holds the loop to
// Application::targetFrameRate (no wait when it is -1 or 0: the display's swap sets the pace).
class FrameClock {
  public:
    FrameClock();
    // Seconds since the previous call (or since construction), at most a quarter second, so a
    // stall (a dragged window, a debugger) does not throw the game forward.
    float Tick();
    // Sleeps until one target frame has passed since the last Tick.
    void WaitForTargetFrameRate() const;

  private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point last_;
};

}  // namespace cupslide
