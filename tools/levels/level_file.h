#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace tools::levels {

// A level as the tool reads it from a file: a level source (`.level`), a plain object list
// (JSON text starting with '['), or a level text as the game ships it (Base64 of AES under
// the level key). No object list, and the reasons (one line each), when it is none of these.
struct LevelFile {
    std::optional<nlohmann::ordered_json> objectList;
    std::vector<std::string> problems;
};
LevelFile ReadLevelFile(const std::filesystem::path& path);

// The same for a text already read; `isSource` for the text of a `.level` file.
LevelFile ReadLevelText(const std::string& text, bool isSource);

}  // namespace tools::levels
