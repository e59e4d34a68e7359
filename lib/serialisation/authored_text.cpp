/*
 * Finds an authored text under a given root folder by trying three extensions in a fixed order and
 * returns the bytes of the first regular file found. A missing file only moves the search on, but
 * one that is too large or unreadable ends it, so a later extension never stands in for it.
 */
#include "lib/serialisation/authored_text.h"

#include <array>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/log.h"
#include "engine/resources/resource_path.h"
#include "engine/resources/resources.h"

namespace Wyx::Json {
namespace fs = std::filesystem;

std::optional<std::string> LoadAuthoredText(const fs::path& root, std::string_view resourcePath) {
    // Must come before the join below, since joining an absolute path would discard `root`.
    if (!engine::IsSafeResourcePath(resourcePath)) return std::nullopt;
    constexpr std::array<std::string_view, 3> kExtensions{".txt", ".json", ".bytes"};
    for (std::string_view extension : kExtensions) {
        fs::path file = root / fs::path(resourcePath);
        // Appends to the name rather than replacing an extension, so "Level3.v2" becomes
        // "Level3.v2.txt".
        file += extension;
        std::error_code ec;
        if (!fs::is_regular_file(file, ec)) continue;
        const std::uintmax_t size = fs::file_size(file, ec);
        if (ec || size > engine::Resources::kMaxFileBytes) {
            engine::Debug::LogWarning(file.string() + " is too large or unreadable; not loaded");
            return std::nullopt;
        }
        std::ifstream in(file, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad() || text.size() > engine::Resources::kMaxFileBytes) {
            engine::Debug::LogWarning("cannot read " + file.string());
            return std::nullopt;
        }
        return text;
    }
    return std::nullopt;
}

}  // namespace Wyx::Json
