// The game program: start-up, the first level, then the window loop (or --headless).
#include <string>

#include "app/cupslide/frame_driver.h"
#include "app/cupslide/game_start_up.h"
#include "app/cupslide/headless_run.h"
#include "app/cupslide/play_session.h"
#include "app/cupslide/program_options.h"
#include "app/platform/windowed_run.h"
#include "engine/core/log.h"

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
    if (!StartUpGame(*options)) return 1;
    PlaySession session;
    if (!session.Begin(options->level.value_or(1))) return 1;

    FrameDriver driver(*options, std::move(script));
    const int code = options->headless ? RunHeadless(*options, driver, session)
                                       : RunWindowed(*options, driver, session);
    const CupTally& tally = session.level().tally();
    engine::Debug::Log("cupslide: level " + std::to_string(session.level().level()) + ": " +
                       std::to_string(tally.delivered()) + " of " + std::to_string(tally.total()) +
                       " cups delivered");
    return code;
}
