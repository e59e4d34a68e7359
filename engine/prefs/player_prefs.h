#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The player's key-value preference store, kept between runs in one SQLite file. Entries are
// typed (text, integer, float): a getter of another type than the entry's gives its fallback,
// as does a missing key. Every write is committed to disk before it returns, so a killed
// process loses nothing that was set. Main thread only.
class PlayerPrefs {
  public:
    // Uses `file` from now on (the game's --prefs option, tests). Without it, the first use
    // opens DefaultPath().
    static void Open(const std::filesystem::path& file);
    // Closes the store; the next use opens DefaultPath() unless Open is called first.
    static void Close();
    // The setting "prefs.file" when it is set, else "prefs.sqlite" in the game's data folder
    // (data_folder.h).
    static std::filesystem::path DefaultPath();

    static bool HasKey(std::string_view key);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static void SetString(std::string_view key, std::string_view value);
    static int GetInt(std::string_view key, int fallback = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float fallback = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Nothing to do: every write is already on disk when it returns. Kept so callers written
    // for stores that buffer writes read naturally.
    static void Save() {}
};

}  // namespace engine
