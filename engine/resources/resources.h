#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <span>
#include <string_view>
#include <vector>

#include "engine/resources/data_asset.h"
#include "engine/resources/text_asset.h"

namespace engine {

// The resource folder: level texts, object templates and definitions shipped with the game.
// A resource path is relative to the root, uses '/', and names a file without its extension
// ("ObjCreateLevel/QuadMap", "Data/3"). Paths that could leave the root are refused.
class Resources {
  public:
    // Larger files are refused: a stray dump in a resource folder must not be read whole.
    static constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{8} << 20;

    // The game sets this from its --resources option; by default it is the folder "resources"
    // beside the running program.
    static void SetRoot(std::filesystem::path root);
    static std::filesystem::path Root();

    // The first existing regular file `resourcePath` + one of `extensions` (each with its dot,
    // tried in the given order), or nothing.
    static std::optional<std::filesystem::path> Resolve(
        std::string_view resourcePath, std::span<const std::string_view> extensions);

    // The files directly in `folder` with one of `extensions`, in file-name order.
    static std::vector<std::filesystem::path> Files(std::string_view folder,
                                                    std::span<const std::string_view> extensions);
    // A whole file, or nothing (with a warning) when it is unreadable or larger than the limit.
    static std::optional<std::string> ReadFile(const std::filesystem::path& file);

    // Every .txt, .json and .bytes file directly in `folder`, in file-name order.
    static std::vector<TextAsset> LoadAllText(std::string_view folder);
    static std::optional<TextAsset> LoadText(std::string_view resourcePath);

    // Every .json data asset directly in `folder`, in file-name order; files that are no data
    // asset are skipped with an error.
    static std::vector<DataAsset> LoadAllData(std::string_view folder);
    static std::optional<DataAsset> LoadData(std::string_view resourcePath);
};

}  // namespace engine
