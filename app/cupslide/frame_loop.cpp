#include "app/cupslide/frame_loop.h"

#include "engine/camera/screen.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"

namespace cupslide {
namespace {

// The step of a frame that does not follow the wall clock.
constexpr float kFixedStep = 1.0f / 60.0f;

}  // namespace

FrameLoop::FrameLoop(const ProgramOptions& options, Platform& platform, FrameDriver& driver,
                     PlaySession& session)
    : options_(options), platform_(platform), driver_(driver), session_(session) {}

void FrameLoop::FollowScreenSize() {
    const int w = platform_.width(), h = platform_.height();
    if (w != engine::Screen::width() || h != engine::Screen::height())
        engine::Screen::SetResolution(w, h);
}

bool FrameLoop::RunFrame() {
    const bool open = platform_.PollInput();
    FollowScreenSize();
    framing_.Follow(session_.level().root());
    ++frame_;
    driver_.BeforeFrame(frame_, session_);
    const float step = clock_.Tick();
    engine::Engine::Step(platform_.realTime() && !driver_.fixedStep() ? step : kFixedStep);
    session_.AfterFrame();
    framing_.Follow(session_.level().root());

    const bool over =
        !open || engine::Application::quitRequested() || driver_.Done(frame_, platform_.realTime());
    platform_.Draw();
    if (over && !options_.screenshot.empty() && !platform_.WriteScreenshot(options_.screenshot))
        exitCode_ = 1;
    platform_.Present();
    return !over;
}

int FrameLoop::Run() {
    while (RunFrame())
        if (platform_.realTime()) clock_.WaitForTargetFrameRate();
    return exitCode_;
}

}  // namespace cupslide
