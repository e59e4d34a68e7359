/*
 * Plays the session for a set number of frames without drawing: each turn the driver acts first,
 * the engine steps, and the session then reacts, so what the driver feeds in is there for that
 * step.
 */
#include "app/cupslide/headless_run.h"

#include "app/cupslide/board_framing.h"
#include "engine/camera/camera.h"
#include "engine/camera/screen.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"

namespace cupslide {
namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr long long kDefaultFrames = 60;

void Frame(const PlaySession& session) {
    if (engine::Camera* camera = engine::Camera::main())
        if (engine::GameObject* root = session.level().root()) FrameBoard(*camera, *root);
}

}  // namespace

int RunHeadless(const ProgramOptions& options, FrameDriver& driver, PlaySession& session) {
    engine::Screen::SetResolution(options.width, options.height);
    Frame(session);
    const long long frames = options.frames.value_or(kDefaultFrames);
    for (long long n = 1; n <= frames && !engine::Application::quitRequested(); ++n) {
        driver.BeforeFrame(n, session);
        engine::Engine::Step(kStep);
        // A rebuilt level hangs under a new root, so the camera has to be framed again.
        if (session.AfterFrame()) Frame(session);
    }
    return 0;
}

}  // namespace cupslide
