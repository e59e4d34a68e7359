/*
 * Brings up SDL video, a resizable window and an OpenGL context in that order, each step needing
 * the one before, and takes them down in reverse. A failed step logs its reason and yields null,
 * so a window object holds both a window and a context. The size queries ask SDL afresh on each
 * call and keep nothing cached.
 */
#include "app/platform/sdl_window.h"

#include "app/platform/gl_api.h"
#include "engine/core/log.h"

namespace cupslide {
namespace {

std::string NoDisplay(const std::string& why) {
    return "cupslide: the game needs a display to open its window (" + why +
           "); --headless runs the same frames without one";
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const std::string& title, int width, int height,
                                           bool vsync) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        engine::Debug::LogError(NoDisplay(SDL_GetError()));
        return nullptr;
    }
    // Without a display SDL falls back on drivers that show nothing; only someone who asks for
    // one by name gets it.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // Setting SDL_VIDEODRIVER counts as asking by name, and then even a driver that shows nothing
    // is accepted. Otherwise the subsystems just started are shut down again before giving up.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        engine::Debug::LogError(NoDisplay("no display was found"));
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // SDL reads these attributes when it makes the window and the context, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
#if CUPSLIDE_GLES
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
#else
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
#endif
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Edges are smoothed by the frame target (frame_target.h), not by the window.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // With high DPI allowed, a window of 800 x 600 points may have 1600 x 1200 pixels to draw,
    // which is why the two sizes have separate queries.
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window) {
        engine::Debug::LogError(std::string("cupslide: no window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        // CUPSLIDE_GLES is used as a value here as well as in the #if above, so desktop builds
        // must define it too, as 0.
        engine::Debug::LogError(std::string(CUPSLIDE_GLES
                                                ? "cupslide: no OpenGL ES 3.0 context: "
                                                : "cupslide: no OpenGL 3.3 core context: ") +
                                SDL_GetError());
        // The window is not yet owned by an SdlWindow, so no destructor would free it.
        SDL_DestroyWindow(window);
        return nullptr;
    }
    // The swap interval and the glGetString calls below act on the current context;
    // SDL_GL_CreateContext has just made this one current.
    SDL_GL_SetSwapInterval(vsync ? 1 : 0);
    engine::Debug::Log(std::string("cupslide: OpenGL ") +
                       reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
                       reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return std::unique_ptr<SdlWindow>(new SdlWindow(window, context));
}

// The context goes before the window it was made for. SDL counts subsystem starts, so the quit
// balances the one start in Open.
SdlWindow::~SdlWindow() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int SdlWindow::drawableWidth() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int SdlWindow::drawableHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

int SdlWindow::windowWidth() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return w;
}

int SdlWindow::windowHeight() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return h;
}

void SdlWindow::Present() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace cupslide
