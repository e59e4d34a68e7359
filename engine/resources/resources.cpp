/*
 * Finds and reads files below one root folder shared by the whole program. Folder loads list their
 * files with FilesIn, single loads pick one with Resolve; both pass the path through CheckPath
 * before joining it to the root. Each file then goes to ReadText or ReadData, which get its bytes
 * from ReadFile. A file that fails yields an empty optional, or is left out of a folder's list.
 * The root is looked up on each call, so SetRoot affects only later loads.
 */
#include "engine/resources/resources.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <string>
#include <system_error>

#include "engine/core/log.h"
#include "engine/resources/resource_path.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr std::array<std::string_view, 3> kTextExtensions{".txt", ".json", ".bytes"};
constexpr std::array<std::string_view, 1> kDataExtensions{".json"};

fs::path DefaultRoot() {
    std::error_code ec;
    // On Linux this link names the running program. Where it cannot be read, the root becomes
    // "resources" relative to the working directory.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return "resources";
    return exe.parent_path() / "resources";
}

fs::path& RootStorage() {
    static fs::path root = DefaultRoot();
    return root;
}

bool CheckPath(std::string_view resourcePath) {
    if (IsSafeResourcePath(resourcePath)) return true;
    Debug::LogWarning("Resources: refused resource path \"" + std::string(resourcePath) +
                      "\" (it must stay inside the resource folder)");
    return false;
}

bool HasExtension(const fs::path& file, std::span<const std::string_view> extensions) {
    // The extension includes its dot and is compared exactly, so "3.JSON" does not match ".json".
    const std::string ext = file.extension().string();
    return std::find(extensions.begin(), extensions.end(), ext) != extensions.end();
}

// The matching files directly in `folder`, ordered by comparing file names byte by byte so
// the order is the same on every machine and locale.
std::vector<fs::path> FilesIn(std::string_view folder,
                              std::span<const std::string_view> extensions) {
    std::vector<fs::path> files;
    if (!CheckPath(folder)) return files;
    const fs::path dir = Resources::Root() / fs::path(folder);
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        Debug::LogWarning("Resources: folder \"" + std::string(folder) + "\" not found in " +
                          Resources::Root().string());
        return files;
    }
    // With `ec` passed in, a listing error ends the loop instead of throwing, and the files found
    // so far are still returned.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        // Kept apart from `ec`, so an entry whose type cannot be read is skipped without ending
        // the listing.
        std::error_code typeError;
        if (it->is_regular_file(typeError) && HasExtension(it->path(), extensions))
            files.push_back(it->path());
    }
    if (ec) Debug::LogWarning("Resources: cannot list " + dir.string() + ": " + ec.message());
    std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
        return a.filename().string() < b.filename().string();
    });
    return files;
}

void WarnTooLarge(const fs::path& file) {
    Debug::LogWarning("Resources: " + file.string() + " is larger than " +
                      std::to_string(Resources::kMaxFileBytes >> 20) + " MiB; not loaded");
}

}  // namespace

std::optional<std::string> Resources::ReadFile(const fs::path& file) {
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    // An early way out only: when the size cannot be had, reading goes on and the loop below
    // enforces the limit.
    if (!ec && size > Resources::kMaxFileBytes) {
        WarnTooLarge(file);
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::string text;
    if (in) {
        if (!ec) text.reserve(static_cast<std::size_t>(size));
        // Stops one chunk past the limit at most, also for a file that grew after the check.
        std::array<char, 64 * 1024> chunk;
        // With <= a file of exactly 8 MiB gets one more read, which finds its end; a text longer
        // than the limit then proves the file is too large.
        while (text.size() <= Resources::kMaxFileBytes) {
            in.read(chunk.data(), chunk.size());
            // The last read usually comes up short and fails the stream, yet its bytes count, so
            // they are appended before the stream is tested.
            text.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
            if (!in) break;
        }
    }
    // Reaching the end of the file also sets the fail bit, so `!in` cannot tell an error from a
    // normal finish.
    if (!in.is_open() || in.bad()) {
        Debug::LogWarning("Resources: cannot read " + file.string());
        return std::nullopt;
    }
    if (text.size() > Resources::kMaxFileBytes) {
        WarnTooLarge(file);
        return std::nullopt;
    }
    return text;
}

std::vector<fs::path> Resources::Files(std::string_view folder, std::span<const std::string_view> extensions) {
    return FilesIn(folder, extensions);
}

namespace {

std::optional<TextAsset> ReadText(const fs::path& file) {
    auto text = Resources::ReadFile(file);
    if (!text) return std::nullopt;
    return TextAsset{file.stem().string(), std::move(*text)};
}

std::optional<DataAsset> ReadData(const fs::path& file) {
    auto text = Resources::ReadFile(file);
    if (!text) return std::nullopt;
    // The `false` turns parse exceptions off; broken text gives a discarded value instead.
    auto json = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (json.is_discarded()) {
        Debug::LogError("Resources: " + file.string() + " is not valid JSON; skipped");
        return std::nullopt;
    }
    // The order matters: json["type"] is looked up only once the value is known to be an object
    // holding that key.
    if (!json.is_object() || !json.contains("type") || !json["type"].is_string()) {
        Debug::LogError("Resources: " + file.string() +
                        " is not a data asset (needs an object with a text \"type\"); skipped");
        return std::nullopt;
    }
    // Braced initialisers run left to right, so "type" is copied out before `json` is moved from.
    DataAsset asset{file.stem().string(), json["type"].get<std::string>(), std::move(json)};
    asset.data.erase("type");
    return asset;
}

}  // namespace

void Resources::SetRoot(fs::path root) {
    RootStorage() = std::move(root);
}

fs::path Resources::Root() {
    return RootStorage();
}

std::optional<fs::path> Resources::Resolve(std::string_view resourcePath,
                                           std::span<const std::string_view> extensions) {
    if (!CheckPath(resourcePath)) return std::nullopt;
    const fs::path base = Root() / fs::path(resourcePath);
    for (const auto ext : extensions) {
        fs::path candidate = base;
        // Appends to the file name without a separator: "Data/3" becomes "Data/3.json". A dot
        // already in the name is kept, which replace_extension would not do.
        candidate += ext;
        std::error_code ec;
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    // Unlike a refused path, a file that does not exist is not logged here.
    return std::nullopt;
}

std::vector<TextAsset> Resources::LoadAllText(std::string_view folder) {
    std::vector<TextAsset> assets;
    for (const auto& file : FilesIn(folder, kTextExtensions))
        if (auto asset = ReadText(file)) assets.push_back(std::move(*asset));
    return assets;
}

std::optional<TextAsset> Resources::LoadText(std::string_view resourcePath) {
    // The extension order decides between files of the same name: "3.txt" wins over "3.json",
    // while LoadAllText returns both, each named "3".
    const auto file = Resolve(resourcePath, kTextExtensions);
    if (!file) return std::nullopt;
    return ReadText(*file);
}

std::vector<DataAsset> Resources::LoadAllData(std::string_view folder) {
    std::vector<DataAsset> assets;
    for (const auto& file : FilesIn(folder, kDataExtensions))
        if (auto asset = ReadData(file)) assets.push_back(std::move(*asset));
    return assets;
}

std::optional<DataAsset> Resources::LoadData(std::string_view resourcePath) {
    const auto file = Resolve(resourcePath, kDataExtensions);
    if (!file) return std::nullopt;
    return ReadData(*file);
}

}  // namespace engine
