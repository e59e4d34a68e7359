/*
 * Hands the frame loop to the browser, with everything a frame touches gathered in one heap object
 * that is passed to the callback as its argument.
 */
#include "app/cupslide/browser_run.h"

#include <emscripten.h>

#include <cstdlib>

#include "app/cupslide/frame_loop.h"
#include "app/cupslide/game_view.h"
#include "engine/core/log.h"

namespace cupslide {
namespace {

struct BrowserRun {
    BrowserRun(const ProgramOptions& o, std::unique_ptr<Platform> p,
               std::unique_ptr<FrameDriver> d)
        : options(o), platform(std::move(p)), driver(std::move(d)),
          loop(options, *platform, *driver) {}

    // The loop keeps references to the three members above it, so it must stay declared last:
    // members are built in declaration order and destroyed in reverse.
    const ProgramOptions options;
    const std::unique_ptr<Platform> platform;
    const std::unique_ptr<FrameDriver> driver;
    FrameLoop loop;
};

void Frame(void* arg) {
    BrowserRun& run = *static_cast<BrowserRun*>(arg);
    if (run.loop.RunFrame()) return;
    emscripten_cancel_main_loop();
    engine::Debug::Log("cupslide: at the end: " + DescribeGame());
}

}  // namespace

void RunInBrowser(const ProgramOptions& options, std::unique_ptr<Platform> platform,
                  std::unique_ptr<FrameDriver> driver) {
    auto* run = new BrowserRun(options, std::move(platform), std::move(driver));
    // A rate of 0 uses the browser's animation frames; true makes the call unwind the stack
    // instead of returning.
    emscripten_set_main_loop_arg(Frame, run, 0, true);
    std::abort();  // emscripten_set_main_loop_arg with an endless loop does not come back
}

}  // namespace cupslide
