/*
 * Writes the content to a sibling file named after the target with ".tmp" added, then renames it
 * over the target. On failure it fills `error` and tries to delete the temporary file.
 */
#include "lib/serialisation/replace_file.h"

#include <fstream>
#include <system_error>

namespace Wyx::Json {
namespace fs = std::filesystem;

bool ReplaceFile(const fs::path& file, std::string_view content, std::string& error) {
    fs::path temp = file;
    temp += ".tmp";
    std::error_code ec;
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        // Closing flushes what is still buffered, so a late write failure shows in the test below.
        out.close();
        if (!out) {
            fs::remove(temp, ec);
            error = "cannot write " + temp.string();
            return false;
        }
    }
    fs::rename(temp, file, ec);
    if (ec) {
        // Built before the cleanup, because remove() overwrites `ec`.
        error = "cannot replace " + file.string() + ": " + ec.message();
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace Wyx::Json
