/*
 * Offers typed static getters and setters over a single PrefsDatabase that is opened on first use.
 * Each call goes through Store(), which creates the database at the default path when none is
 * open, so a custom path needs Open before the first access. Getters compare the stored kind with
 * the one asked for and fall back on a mismatch; they do not convert between kinds.
 */
#include "engine/prefs/player_prefs.h"

#include <limits>
#include <memory>

#include "engine/core/data_folder.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/prefs/prefs_database.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Null while the store is closed, which is how Store() knows to open one.
std::unique_ptr<PrefsDatabase>& Current() {
    static std::unique_ptr<PrefsDatabase> database;
    return database;
}

PrefsDatabase& Store() {
    auto& database = Current();
    if (!database) database = std::make_unique<PrefsDatabase>(PlayerPrefs::DefaultPath());
    return *database;
}

}  // namespace

void PlayerPrefs::Open(const fs::path& file) {
    // The old store closes first, so reopening the same file never holds it twice.
    Current().reset();
    Current() = std::make_unique<PrefsDatabase>(file);
}

void PlayerPrefs::Close() {
    Current().reset();
}

fs::path PlayerPrefs::DefaultPath() {
    // An empty setting counts as not set.
    if (auto named = Settings::GetString("prefs.file", ""); !named.empty()) return named;
    return DataFolder() / "prefs.sqlite";
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return Store().Has(key);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view fallback) {
    const auto value = Store().Get(key);
    // The pointer refers into the local value, so the text is copied out before that goes away.
    if (const auto* text = value ? std::get_if<std::string>(&*value) : nullptr) return *text;
    return std::string(fallback);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Store().Set(key, PrefsDatabase::Value(std::string(value)));
}

int PlayerPrefs::GetInt(std::string_view key, int fallback) {
    // A missing key and an entry of another kind both leave the pointer null and give the
    // fallback.
    const auto value = Store().Get(key);
    const auto* integer = value ? std::get_if<std::int64_t>(&*value) : nullptr;
    if (!integer) return fallback;
    // Entries are 64 bits wide. SetInt cannot exceed the int range, but an entry such as
    // 3000000000 can, and narrowing it would change its value.
    if (*integer < std::numeric_limits<int>::min() || *integer > std::numeric_limits<int>::max()) {
        Debug::LogWarning("PlayerPrefs: \"" + std::string(key) + "\" holds " +
                          std::to_string(*integer) +
                          ", which is out of the integer range; using the default");
        return fallback;
    }
    return static_cast<int>(*integer);
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    Store().Set(key, PrefsDatabase::Value(std::int64_t{value}));
}

float PlayerPrefs::GetFloat(std::string_view key, float fallback) {
    const auto value = Store().Get(key);
    // A float survives the trip through double unchanged. An entry written by SetInt is not a real
    // and gives the fallback.
    if (const auto* real = value ? std::get_if<double>(&*value) : nullptr)
        return static_cast<float>(*real);
    return fallback;
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    // Stored as a real even for whole numbers, so 2.0 is still found by GetFloat and not by
    // GetInt.
    Store().Set(key, PrefsDatabase::Value(double{value}));
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    Store().Delete(key);
}

void PlayerPrefs::DeleteAll() {
    Store().DeleteAll();
}

}  // namespace engine
