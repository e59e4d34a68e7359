/*
 * Joins the window, sound, input and renderers behind the calls a game loop makes each frame.
 * PollInput feeds SDL's events to the input mapper, Draw renders the scene and the interface
 * through the frame target, and Present swaps the buffers and, with stats on, records the scene's
 * figures. Open turns a failed start into a null result.
 */
#include "app/platform/sdl_platform.h"

#include <exception>
#include <iostream>

#include "app/platform/screenshot.h"
#include "engine/audio/audio_backend.h"
#include "engine/core/log.h"

namespace cupslide {

std::unique_ptr<SdlPlatform> SdlPlatform::Open(const std::string& title, int width, int height,
                                               const Settings& settings) {
    // A touch is one pointer: the mouse events SDL would make up from it are not wanted.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    auto window = SdlWindow::Open(title, width, height, settings.vsync);
    if (!window) return nullptr;
    // The renderers are members, so their shader and framebuffer errors arrive here as exceptions;
    // the members made before them, the window included, are destroyed on the way.
    try {
        return std::unique_ptr<SdlPlatform>(
            new SdlPlatform(std::move(window), MixerAudioBackend::Open(),
                                            settings.antialiasing, settings.stats));
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("cupslide: ") + e.what());
        return nullptr;
    }
}

SdlPlatform::SdlPlatform(std::unique_ptr<SdlWindow> window,
                         std::unique_ptr<MixerAudioBackend> audio, Antialiasing antialiasing,
                         bool stats)
    : window_(std::move(window)), audio_(std::move(audio)), target_(antialiasing), stats_(stats) {
    // Set once all members are built, so a constructor that throws leaves no dangling backend in
    // the engine.
    engine::Audio::SetBackend(audio_.get());
}

SdlPlatform::~SdlPlatform() {
    // The engine lets go of the backend before audio_ is destroyed with the other members.
    engine::Audio::SetBackend(nullptr);
    if (stats_) frameStats_.Print(std::cout);
}

bool SdlPlatform::PollInput() {
    input_.Resize(window_->windowWidth(), window_->windowHeight(), width(), height());
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // A request to close does not stop the loop: the queue is still emptied, and this event
        // too reaches the mapper.
        if (e.type == SDL_QUIT) open = false;
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE) open = false;
        input_.Feed(e);
    }
    return open;
}

void SdlPlatform::Draw() {
    const int w = width(), h = height();
    target_.Begin(w, h);
    scene_.Draw(w, h);
    // Has to follow scene_.Draw, which sets the covered part for this frame; the interface is
    // drawn after it and is not counted in.
    target_.SceneDrawn(scene_.covered());
    ui_.Draw(w, h);
    target_.End();
}

void SdlPlatform::Present() {
    window_->Present();
    if (stats_) frameStats_.FrameShown(scene_.lastFrame());
}

// Belongs between Draw and Present: a buffer swap leaves the back buffer's contents undefined.
bool SdlPlatform::WriteScreenshot(const std::string& file) {
    return cupslide::WriteScreenshot(file, width(), height());
}

}  // namespace cupslide
