#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Wyx::Json {

// The text of `resourcePath` (a resource path, without extension: "Data/Level3") inside the
// folder `root`, tried as .txt, .json and .bytes like a text asset of the resource folder.
// None when the path could leave `root`, there is no such file, or it is larger than a
// resource file may be (then with one warning).
std::optional<std::string> LoadAuthoredText(const std::filesystem::path& root,
                                            std::string_view resourcePath);

}  // namespace Wyx::Json
