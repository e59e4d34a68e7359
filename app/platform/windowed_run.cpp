/*
 * Runs the main loop in a window and turns its outcome into an exit code. Each pass feeds SDL
 * events to the input mapper, follows the window's size and lets the driver act, all before the
 * engine step, so that the step sees this frame's values. Then the scene is drawn, the interface
 * over it, and the result presented.
 */
#include "app/platform/windowed_run.h"

#include <exception>

#include "app/cupslide/board_framing.h"
#include "app/cupslide/frame_clock.h"
#include "app/platform/input_mapper.h"
#include "app/platform/mixer_audio_backend.h"
#include "app/platform/scene_renderer.h"
#include "app/platform/screenshot.h"
#include "app/platform/sdl_window.h"
#include "app/platform/ui_renderer.h"
#include "engine/audio/audio_backend.h"
#include "engine/camera/camera.h"
#include "engine/camera/screen.h"
#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace cupslide {
namespace {

constexpr float kScriptStep = 1.0f / 60.0f;

void Frame(const PlaySession& session) {
    if (engine::Camera* camera = engine::Camera::main())
        if (engine::GameObject* root = session.level().root()) FrameBoard(*camera, *root);
}

// Brings the screen size, the input mapping and the camera framing up to the window's size.
void FollowWindowSize(const SdlWindow& window, InputMapper& input, const PlaySession& session) {
    const int w = window.drawableWidth(), h = window.drawableHeight();
    input.Resize(window.windowWidth(), window.windowHeight(), w, h);
    // The input mapping is refreshed on each call, but the board is reframed only when the
    // drawable size has changed.
    if (w == engine::Screen::width() && h == engine::Screen::height()) return;
    engine::Screen::SetResolution(w, h);
    Frame(session);
}

}  // namespace

int RunWindowed(const ProgramOptions& options, FrameDriver& driver, PlaySession& session) {
    // Keeps SDL from making mouse events out of touches, so one finger does not arrive twice.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    auto window = SdlWindow::Open("Cupslide", options.width, options.height);
    if (!window) return 1;
    auto audio = MixerAudioBackend::Open();
    engine::Audio::SetBackend(audio.get());

    int code = 0;
    try {
        // Declared inside the try so that the renderers are destroyed before the window, on an
        // exception too.
        SceneRenderer scene;
        UiRenderer ui;
        InputMapper input;
        // The size check at the top of the first frame sets the screen and frames the board.
        engine::Screen::SetResolution(1, 1);
        FrameClock clock;
        bool quit = false;
        for (long long n = 1; !quit; ++n) {
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
                if (e.type == SDL_QUIT) quit = true;
                if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE) quit = true;
                input.Feed(e);
            }
            FollowWindowSize(*window, input, session);
            driver.BeforeFrame(n, session);
            const float dt = clock.Tick();
            // With the fixed step, 120 frames are two seconds of game time however long they took.
            engine::Engine::Step(driver.fixedStep() ? kScriptStep : dt);
            if (session.AfterFrame()) Frame(session);
            if (engine::Application::quitRequested() || driver.Done(n)) quit = true;

            const int w = engine::Screen::width(), h = engine::Screen::height();
            scene.Draw(w, h);
            ui.Draw(w, h);
            // Read before Present, as a swap may leave the back buffer undefined. Quitting ends
            // the loop only after this pass, so the last frame is still drawn.
            if (quit && !options.screenshot.empty() && !WriteScreenshot(options.screenshot, w, h))
                code = 1;
            window->Present();
            if (!quit) clock.WaitForTargetFrameRate();
        }
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("cupslide: ") + e.what());
        code = 1;
    }
    // Reached after a caught exception as well: the engine has to let go of the backend before
    // `audio` is destroyed on return.
    engine::Audio::SetBackend(nullptr);
    return code;
}

}  // namespace cupslide
