/*
 * Runs the game one frame at a time over a platform and a driver. RunFrame does the whole frame
 * and tells whether to go on; Run only repeats it and adds the pacing.
 */
#include "app/cupslide/frame_loop.h"

#include "app/cupslide/game_view.h"
#include "engine/camera/screen.h"
#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/core/time.h"
#include "game/flow/game_play_ctl.h"
#include "game/flow/level_ctl.h"

namespace cupslide {
namespace {

// The step of a frame that does not follow the wall clock.
constexpr float kFixedStep = 1.0f / 60.0f;

}  // namespace

FrameLoop::FrameLoop(const ProgramOptions& options, Platform& platform, FrameDriver& driver)
    : options_(options), platform_(platform), driver_(driver) {}

void FrameLoop::FollowScreenSize() {
    const int w = platform_.width(), h = platform_.height();
    if (w != engine::Screen::width() || h != engine::Screen::height())
        engine::Screen::SetResolution(w, h);
}

void FrameLoop::FrameLevel() {
    // With no level the framing gets null and forgets the last one, so the next level is framed
    // anew.
    const LevelCtl* level = LevelOnScreen();
    framing_.Follow(level ? level->gameObject() : nullptr);
}

bool FrameLoop::RunFrame() {
    const bool open = platform_.PollInput();
    FollowScreenSize();
    // The camera is set before the driver's events, so they meet the current level and screen
    // size.
    FrameLevel();
    ++frame_;
    driver_.BeforeFrame(frame_);
    // Called even when the step is fixed, because the wait in Run counts from the last Tick.
    const float step = clock_.Tick();
    engine::Engine::Step(platform_.realTime() && !driver_.fixedStep() ? step : kFixedStep);
    fpsOverlay_.Update();
    // The player's key for playing the level again from the start, whatever screen shows.
    if (engine::Input::GetKeyDown(engine::KeyCode::R) && GamePlayCtl::instance)
        GamePlayCtl::instance->Replay();
    // The step or a replay may have put up another level, which must be framed before it is drawn.
    FrameLevel();

    const bool over =
        !open || engine::Application::quitRequested() || driver_.Done(frame_, platform_.realTime());
    platform_.Draw();
    // Taken only on the last frame, between drawing and presenting it. A failed write sets 1,
    // which exitCode() puts ahead of the driver's code.
    if (over && !options_.screenshot.empty() && !platform_.WriteScreenshot(options_.screenshot))
        exitCode_ = 1;
    platform_.Present();
    return !over;
}

int FrameLoop::Run() {
    while (RunFrame())
        if (platform_.realTime() && !options_.unpaced) clock_.WaitForTargetFrameRate();
    return exitCode();
}

}  // namespace cupslide
