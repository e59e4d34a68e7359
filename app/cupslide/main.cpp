// The game program: the platform (a window, or --headless without one), the game's start-up
// and scene, then the frame loop; at the end, one line on the game as it stands.
#include <memory>
#include <string>

#include "app/cupslide/frame_driver.h"
#include "app/cupslide/frame_loop.h"
#include "app/cupslide/game_start_up.h"
#include "app/cupslide/game_view.h"
#include "app/cupslide/program_options.h"
#include "app/platform/headless_platform.h"
#include "app/platform/sdl_platform.h"
#include "engine/core/log.h"

#ifdef __EMSCRIPTEN__
#include "app/cupslide/browser_run.h"
#endif

int main(int argc, char** argv) {
    using namespace cupslide;
    int exitCode = 0;
    const auto options = ParseProgramOptions(argc, argv, exitCode);
    if (!options) return exitCode;

    std::optional<PointerScript> script;
    if (!options->script.empty()) {
        std::string error;
        script = PointerScript::Load(options->script, error);
        if (!script) {
            engine::Debug::LogError("cupslide: " + error);
            return 2;
        }
    }
    // The window first: without a display nothing else is worth starting.
    std::unique_ptr<Platform> platform;
    if (options->headless)
        platform = std::make_unique<HeadlessPlatform>(options->width, options->height);
    else
        platform = SdlPlatform::Open("Cupslide", options->width, options->height,
                                     {options->antialiasing, options->stats, !options->unpaced});
    if (!platform) return 1;

    if (!StartUpGame(*options)) return 1;

    auto driver = std::make_unique<FrameDriver>(*options, std::move(script));
#ifdef __EMSCRIPTEN__
    RunInBrowser(*options, std::move(platform), std::move(driver));
#endif
    FrameLoop loop(*options, *platform, *driver);
    const int code = loop.Run();
    engine::Debug::Log("cupslide: at the end: " + DescribeGame());
    return code;
}
