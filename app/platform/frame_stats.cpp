/*
 * Measures a run and prints its figures. FrameShown, called after each swap, takes the start-up
 * time on the first frame and, once the warm-up is over, adds the frame's duration and render
 * counts to the totals. Print sorts a copy of the durations and averages over the measured frames
 * alone, while the frame count it prints includes the warm-up.
 */
#include "app/platform/frame_stats.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iomanip>
#include <numeric>
#include <sstream>
#include <string>

namespace cupslide {

double MillisecondsSinceProcessStart() {
#ifdef __linux__
    // Field 22 of /proc/self/stat: the start, in clock ticks since boot.
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const auto close = text.rfind(')');  // the program's name may hold spaces
    if (close == std::string::npos) return 0.0;
    // Skips the bracket and the space after it, so the next word read is field 3.
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    // Reads past fields 3 to 21, leaving field 22 next in the stream.
    for (int i = 3; i < 22 && fields >> field; ++i) {}
    unsigned long long startTicks = 0;
    if (!(fields >> startTicks)) return 0.0;
    timespec now{};
    // Counts from boot, time asleep included, as the start ticks do, so the two can be subtracted.
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double nowMs = static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
    // At 100 ticks a second, 12345 ticks are 123450 ms.
    return nowMs - static_cast<double>(startTicks) * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
#else
    return 0.0;
#endif
}

double PeakResidentMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void FrameStats::FrameShown(const RenderCounts& counts) {
    const Clock::time_point now = Clock::now();
    if (frames_ == 0) startToFirstFrameMs_ = MillisecondsSinceProcessStart();
    // With a warm-up of 10, the eleventh call is the first measured, timed from the tenth swap;
    // lastSwap_ is therefore kept up to date during the warm-up too.
    if (frames_ >= kWarmUp) {
        frameMs_.push_back(std::chrono::duration<double, std::milli>(now - lastSwap_).count());
        drawCalls_ += counts.drawCalls;
        triangles_ += counts.triangles;
    }
    lastSwap_ = now;
    ++frames_;
}

void FrameStats::Print(std::ostream& out) const {
    std::vector<double> sorted = frameMs_;
    std::sort(sorted.begin(), sorted.end());
    // Picks the nearest sample without interpolating: for 10 samples, 0.9 gives 8.1 + 0.5, cut to
    // index 8.
    const auto at = [&](double q) {
        return sorted.empty() ? 0.0 : sorted[static_cast<std::size_t>(q * static_cast<double>(sorted.size() - 1) + 0.5)];
    };
    // At least 1, so a run that ended during the warm-up prints zeros instead of dividing by zero.
    const double n = static_cast<double>(std::max<std::size_t>(sorted.size(), 1));
    const double mean = std::accumulate(sorted.begin(), sorted.end(), 0.0) / n;
    out << std::fixed << std::setprecision(2) << "stats: frames " << frames_ << "\n"
        << "stats: frame ms mean " << mean << " median " << at(0.5) << " p90 " << at(0.9) << "\n"
        << std::setprecision(0) << "stats: draw calls per frame " << static_cast<double>(drawCalls_) / n
        << " triangles per frame " << static_cast<double>(triangles_) / n << "\n"
        << std::setprecision(1) << "stats: start to first frame ms " << startToFirstFrameMs_ << "\n"
        << "stats: peak resident MiB " << PeakResidentMiB() << "\n";
}

}  // namespace cupslide
