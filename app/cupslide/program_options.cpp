/*
 * Binds each command-line option to a variable, lets the parser check single values, then checks
 * by hand the combinations that one option alone cannot show. Any failure sets exitCode and
 * returns none; on success exitCode is left as the caller set it.
 */
#include "app/cupslide/program_options.h"

#include <CLI/CLI.hpp>

namespace cupslide {

std::optional<ProgramOptions> ParseProgramOptions(int argc, char** argv, int& exitCode) {
    ProgramOptions o;
    CLI::App app{"Cupslide: slide the blocks, send every cup out through a gate of its colour"};
    app.add_flag("--headless", o.headless, "run the same frames without a window");
    // Zero is refused here, so an empty value can only mean that the option was not given.
    app.add_option("--frames", o.frames, "run N frames and stop")->check(CLI::PositiveNumber);
    app.add_option("--screenshot", o.screenshot, "write the last frame to FILE as a PNG");
    app.add_option("--resources", o.resources, "the resource folder")
        ->check(CLI::ExistingDirectory);
    app.add_option("--prefs", o.prefs, "the preference store file");
    app.add_option("--level", o.level, "store N as the level reached before the game starts")
        ->check(CLI::PositiveNumber);
    // The check only asks that the file exists; its lines are read later, by PointerScript::Load.
    app.add_option("--script", o.script,
                   "replay pointer and key events and taps on controls from FILE, one frame step "
                   "of 1/60 s per frame")
        ->check(CLI::ExistingFile);
    app.add_flag("--autoplay", o.autoplay,
                 "play by itself through the screens: tap play, drag the blocks, tap next; one "
                 "line per level; one frame step of 1/60 s per frame");
    app.add_flag("--idle", o.idle, "tap play, then leave the board alone until the clock runs out");
    app.add_option("--seed", o.seed, "seed the random source with N, so a run plays the same");
    app.add_option("--width", o.width, "window width in points")->check(CLI::Range(64, 8192));
    app.add_option("--height", o.height, "window height in points")->check(CLI::Range(64, 8192));
    app.add_flag("--stats", o.stats,
                 "print frame times, draw calls, triangles, start-up time and peak memory at exit");
    app.add_flag("--unpaced", o.unpaced,
                 "draw frames as fast as the machine can: no target frame rate, no vsync");
    // Kept as text for the parser and turned into the enum after parsing, with "auto" standing
    // when the option is absent.
    std::string antialiasing = "auto";
    app.add_option("--antialiasing", antialiasing,
                   "edge smoothing: auto (from the GPU), msaa (4x multisampling) or smooth (one "
                   "pass over the picture, for software rasterisers)")
        ->check(CLI::IsMember({"auto", "msaa", "smooth"}));
    try {
        // Throws for --help as well as for a bad option; app.exit prints the matching text and
        // gives the code, 0 for help.
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        exitCode = app.exit(e);
        return std::nullopt;
    }
    ParseAntialiasing(antialiasing, o.antialiasing);  // one of the names checked above
    // Each source counts as 0 or 1: --idle with --script adds up to 2 and is refused, one or none
    // passes.
    if (int(o.autoplay) + int(o.idle) + int(!o.script.empty()) > 1) {
        std::cerr << "--autoplay, --idle and --script each drive the pointer: give one of them\n";
        exitCode = 2;
        return std::nullopt;
    }
    if (o.headless && !o.screenshot.empty()) {
        std::cerr << "--screenshot needs a window: it cannot be used with --headless\n";
        exitCode = 2;
        return std::nullopt;
    }
    return o;
}

}  // namespace cupslide
