#pragma once

#include <memory>
#include <string>

#include "app/platform/antialiasing.h"
#include "app/platform/frame_stats.h"
#include "app/platform/frame_target.h"
#include "app/platform/input_mapper.h"
#include "app/platform/mixer_audio_backend.h"
#include "app/platform/platform.h"
#include "app/platform/scene_renderer.h"
#include "app/platform/sdl_window.h"
#include "app/platform/ui_renderer.h"

namespace cupslide {

// The platform of a window: SDL's mouse, touch and key events as the engine's input, the
// scene and the user interface drawn with OpenGL, sound through SDL2_mixer (silent without an
// audio device). Frames follow the wall clock.
class SdlPlatform final : public Platform {
  public:
    // None (after an error line that says what is missing) when no window can be opened.
    struct Settings {
        Antialiasing antialiasing = Antialiasing::Auto;
        // Prints the frame figures (frame_stats.h) when the window closes.
        bool stats = false;
        // Waits for the display's refresh before showing a frame.
        bool vsync = true;
    };
    static std::unique_ptr<SdlPlatform> Open(const std::string& title, int width, int height,
                                             const Settings& settings);
    ~SdlPlatform() override;

    bool PollInput() override;
    int width() const override { return window_->drawableWidth(); }
    int height() const override { return window_->drawableHeight(); }
    bool realTime() const override { return true; }
    void Draw() override;
    bool WriteScreenshot(const std::string& file) override;
    void Present() override;

  private:
    SdlPlatform(std::unique_ptr<SdlWindow> window, std::unique_ptr<MixerAudioBackend> audio,
                Antialiasing antialiasing, bool stats);

    // Declared in the order they are made; the renderers need the window's context.
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<MixerAudioBackend> audio_;
    FrameTarget target_;
    SceneRenderer scene_;
    UiRenderer ui_;
    InputMapper input_;
    bool stats_;
    FrameStats frameStats_;
};

}  // namespace cupslide
