#pragma once

#include <chrono>
#include <ostream>
#include <vector>

#include "app/platform/scene_renderer.h"

namespace cupslide {

// The figures `--stats` prints as the program stops: frames drawn, the time between buffer
// swaps (mean, median, 90th percentile) after the first kWarmUp frames, draw calls and
// triangles per frame, the time from the process's start to its first frame on screen, and the
// peak resident memory.
class FrameStats {
  public:
    static constexpr int kWarmUp = 10;

    // Right after each buffer swap, with what the frame drew.
    void FrameShown(const RenderCounts& counts);
    void Print(std::ostream& out) const;

  private:
    using Clock = std::chrono::steady_clock;
    long long frames_ = 0;
    Clock::time_point lastSwap_{};
    double startToFirstFrameMs_ = 0.0;
    std::vector<double> frameMs_;
    long long drawCalls_ = 0, triangles_ = 0;  // summed over the frames measured
};

// Milliseconds since this process was started by the system (to a clock tick, 10 ms at most).
double MillisecondsSinceProcessStart();
// Peak resident memory of this process, in MiB.
double PeakResidentMiB();

}  // namespace cupslide
