#pragma once

#include <string>
#include <string_view>

namespace engine {

// The game's configuration: "settings.json" in the resource folder, read once on first use
// (and again when the resource root changes or on Reload). Keys are dotted paths into nested
// objects ("cipher.key"). A missing file or key gives the caller's fallback; so does a value
// of the wrong type, with an error. Programs lay their command-line options over the file
// with Override.
class Settings {
  public:
    static std::string GetString(std::string_view key, std::string_view fallback);
    static int GetInt(std::string_view key, int fallback);
    static float GetFloat(std::string_view key, float fallback);
    static bool GetBool(std::string_view key, bool fallback);

    // Takes precedence over the file until cleared, also across reloads. The text is read as
    // the getter's type: a decimal integer, a number, or true/false/1/0.
    static void Override(std::string_view key, std::string value);
    static void ClearOverrides();

    // Reads the file again now.
    static void Reload();
};

}  // namespace engine
