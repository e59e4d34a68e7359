#include "engine/core/data_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/core/settings.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// What a game that names no folder of its own keeps its files under.
constexpr const char* kUnnamed = "game";

fs::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* user = getpwuid(getuid()); user && user->pw_dir) return user->pw_dir;
    return fs::current_path();
}

}  // namespace

fs::path DataFolder() {
    if (auto named = Settings::GetString("paths.data", ""); !named.empty()) return named;
    fs::path home;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute())
        home = xdg;
    else
        home = HomeFolder() / ".local" / "share";
    std::string name = Settings::GetString("app.name", kUnnamed);
    // A folder name, not a path: anything else falls back to the unnamed folder.
    if (name.empty() || name == "." || name == ".." ||
        name.find_first_of("/\\") != std::string::npos)
        name = kUnnamed;
    return home / name;
}

}  // namespace engine
