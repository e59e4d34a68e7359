#pragma once

#include <filesystem>

namespace engine {

// The folder a game keeps its player's files in (the preference store, levels written by the
// level author). Worked out here alone, from the game's settings: "paths.data" names the folder
// itself; otherwise it is "$XDG_DATA_HOME/<app.name>", else "~/.local/share/<app.name>", with
// "app.name" the game's folder name from its settings ("game" when the settings name none).
// A relative XDG_DATA_HOME is ignored, as the XDG rules say.
std::filesystem::path DataFolder();

}  // namespace engine
