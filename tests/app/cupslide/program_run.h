#pragma once

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/scratch_folder.h"

// One run of the built game program, its output (stdout and stderr together) and exit code.
struct ProgramRun {
    int exitCode = -1;
    std::string output;

    bool Says(const std::string& fragment) const {
        return output.find(fragment) != std::string::npos;
    }
};

inline std::string Quoted(const std::string& arg) {
    std::string q = "'";
    for (char c : arg) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Whether a window can be opened: a display, or Xvfb to make one.
inline bool CanOpenWindows() {
    return std::getenv("DISPLAY") || std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
}

enum class Display {
    None,    // no display at all, whatever the environment has
    Window,  // the environment's display, else one that xvfb-run makes
};

// The data folder the game's runs write into (the publisher's log, stores not named by
// --prefs): one scratch folder for the test program, never the user's own.
inline const std::filesystem::path& ScratchDataHome() {
    static const ScratchFolder folder;
    return folder.path();
}

// Runs the game with `args` (and the repository's resource folder unless they name one); a
// window run goes under xvfb-run when there is no display. Sound goes to SDL's silent driver.
// A run that has not ended after ten minutes is stopped (exit code 124).
inline ProgramRun RunGame(const std::vector<std::string>& args,
                          std::optional<Display> display = std::nullopt) {
    std::string command = "SDL_AUDIODRIVER=dummy XDG_DATA_HOME=" + Quoted(ScratchDataHome().string()) + " ";
    if (display == Display::None) command += "env -u DISPLAY -u WAYLAND_DISPLAY ";
    if (display == Display::Window && !std::getenv("DISPLAY"))
        command += "xvfb-run -a -s '-screen 0 1280x1024x24' ";
    command += "timeout 600 " + Quoted(CUPSLIDE_PROGRAM);
    if (std::find(args.begin(), args.end(), "--resources") == args.end())
        command += " --resources " + Quoted(std::string(CUPSLIDE_SOURCE_DIR) + "/resources");
    for (const std::string& a : args) command += " " + Quoted(a);
    command += " 2>&1";
    ProgramRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buf[4096];
    for (std::size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) run.output.append(buf, n);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}
