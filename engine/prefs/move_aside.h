#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <system_error>

namespace engine {

// Renames a damaged file to "<file>.corrupt-YYYYmmdd-HHMMSS" (local time of `when`; "-1",
// "-2", ... appended while that name is taken) so it can be inspected later and is never
// lost. Its SQLite companions ("-journal", "-wal", "-shm"), if any, go along with it: a
// stale journal left behind would be played back into the fresh file. Returns the new name,
// or nothing with `error` set.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file,
                                               std::chrono::system_clock::time_point when,
                                               std::error_code& error);

}  // namespace engine
