/*
 * Renames a file and its companion files to a backup name that no existing file uses. The name is
 * settled first, by trying numbered variants until the main name and all companion names are free;
 * then the main file is renamed, followed by the companions that exist. The caller must have
 * closed the database beforehand.
 */
#include "engine/prefs/move_aside.h"

#include <array>
#include <ctime>
#include <string>
#include <string_view>

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr std::array<std::string_view, 3> kCompanions{"-journal", "-wal", "-shm"};

std::string Stamp(std::chrono::system_clock::time_point when) {
    const std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

bool Exists(const fs::path& file) {
    std::error_code ec;
    // Looks at a link itself rather than its target, so a dangling link also counts as taken. When
    // the status cannot be read, the name counts as free.
    return fs::exists(fs::symlink_status(file, ec));
}

// A name is free only when the backup and every companion name of it are free, so a rename
// never replaces an earlier backup.
bool Taken(const fs::path& backup) {
    if (Exists(backup)) return true;
    for (const auto suffix : kCompanions)
        if (Exists(WithSuffix(backup, suffix))) return true;
    return false;
}

}  // namespace

std::optional<fs::path> MoveAside(const fs::path& file, std::chrono::system_clock::time_point when,
                                  std::error_code& error) {
    const fs::path base = WithSuffix(file, ".corrupt-" + Stamp(when));
    fs::path backup = base;
    // Each number is added to the base name, not to the previous try, giving "-1", then "-2".
    for (int n = 1; Taken(backup); ++n) backup = WithSuffix(base, "-" + std::to_string(n));

    fs::rename(file, backup, error);
    if (error) return std::nullopt;
    for (const auto suffix : kCompanions) {
        const fs::path companion = WithSuffix(file, suffix);
        // Renaming a missing companion would report an error, so it is skipped.
        if (!Exists(companion)) continue;
        fs::rename(companion, WithSuffix(backup, suffix), error);
        if (error) return std::nullopt;
    }
    return backup;
}

}  // namespace engine
