#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <string>

namespace cupslide {

// The game's window with an OpenGL 3.3 core context (OpenGL ES 3.0 in the browser: WebGL 2),
// resizable and high-DPI aware: the drawable size (pixels) may be larger than the window size
// (points) that mouse events use. In the browser the window is the page's canvas.
class SdlWindow {
  public:
    // None (after an error line) when SDL, the window or the context cannot be made.
    // With `vsync` a frame is shown at the display's next refresh.
    static std::unique_ptr<SdlWindow> Open(const std::string& title, int width, int height,
                                           bool vsync);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Pixels the renderer draws.
    int drawableWidth() const;
    int drawableHeight() const;
    // Points per axis of the window, which mouse positions are in.
    int windowWidth() const;
    int windowHeight() const;
    void Present();

  private:
    SdlWindow(SDL_Window* window, SDL_GLContext context) : window_(window), context_(context) {}
    SDL_Window* window_;
    SDL_GLContext context_;
};

}  // namespace cupslide
