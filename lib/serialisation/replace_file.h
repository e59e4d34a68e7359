#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Wyx::Json {

// Writes `content` to a temporary file beside `file` and renames it over `file`, so readers see
// either the old file or the whole new one, never half of it. False, with the reason in `error`,
// when the folder is missing or not writable.
bool ReplaceFile(const std::filesystem::path& file, std::string_view content, std::string& error);

}  // namespace Wyx::Json
