#pragma once

#include <string>
#include <string_view>

namespace engine {

// Scene files: {"objects": [ object entries as in templates ]} under the resource folder
// ("Scenes/Game" is resources/Scenes/Game.json). References may cross from one root to
// another with "/RootName/Child" paths.
class SceneLoader {
  public:
    // Replaces what the running scene holds (DontDestroyOnLoad roots stay) with the file's
    // objects, built as one copy: every Awake runs once all of them exist. A broken file gives
    // one error line naming it and the field, and leaves the running scene as it was.
    static bool Load(std::string_view resourcePath);
    static bool LoadText(std::string_view text, const std::string& source);
};

}  // namespace engine
