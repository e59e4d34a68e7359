#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/platform/antialiasing.h"

namespace cupslide {

// What the command line asks of the game program.
struct ProgramOptions {
    bool headless = false;
    // Frames to run before the program stops; none runs until the window is closed.
    std::optional<long long> frames;
    // A PNG of the last frame drawn, written as the program stops.
    std::string screenshot;
    std::string resources;
    std::string prefs;
    // Stored as the level reached before the scene starts; none keeps the stored one.
    std::optional<int> level;
    // Pointer events to replay, one per line (see pointer_script.h).
    std::string script;
    // Plays through the screens and every level by itself (screen_player.h).
    bool autoplay = false;
    // Taps play and leaves the board alone until the clock runs out.
    bool idle = false;
    // Seeds the game's random source, so that a run plays the same every time.
    std::optional<std::uint32_t> seed;
    int width = 720;
    int height = 1280;
    // Prints frame, start-up and memory figures as the program stops (frame_stats.h).
    bool stats = false;
    Antialiasing antialiasing = Antialiasing::Auto;
    // Frames as fast as the machine draws them: no target frame rate, no vsync (to measure).
    bool unpaced = false;
};

// Reads the options; none when the program should stop at once with `exitCode` (help shown,
// or a bad option reported on stderr).
std::optional<ProgramOptions> ParseProgramOptions(int argc, char** argv, int& exitCode);

}  // namespace cupslide
