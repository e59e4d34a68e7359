/*
 * Turns encrypted level text into JSON arrays and back into files below the data folder. Reading
 * picks a text source, decrypts, parses and checks the shape, and gives none at the first step
 * that fails. Writing settles the target path from checked names before anything is encrypted or
 * any folder is created.
 */
#include "lib/serialisation/read_write_data_json.h"

#include <system_error>
#include <vector>

#include "engine/core/data_folder.h"
#include "engine/resources/resources.h"
#include "lib/serialisation/aes_utility.h"
#include "lib/serialisation/authored_text.h"
#include "lib/serialisation/replace_file.h"

namespace Wyx::Json {
namespace fs = std::filesystem;
namespace {

// A folder name as it may appear in an authored path: no parent steps, no separators of
// another system, nothing that ends a C string early.
bool IsPlainName(std::string_view name) {
    // The explicit length 3 keeps the zero character in the set; taken as a plain C string, the
    // literal would end before it.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::optional<std::vector<std::string>> PathSegments(std::string_view path) {
    std::vector<std::string> segments;
    std::size_t start = 0;
    // The bound includes path.size(), so a path ending in "/" takes one last round with an empty
    // segment. "/Resources/Data/" splits into "", "Resources", "Data" and "", of which the middle
    // two are kept.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view segment = path.substr(start, end - start);
        // Empty segments come from the leading and trailing "/" of paths like "/Resources/Data/".
        if (!segment.empty()) {
            // One bad segment refuses the whole path; dropping it instead would quietly write to a
            // different folder.
            if (!IsPlainName(segment)) return std::nullopt;
            segments.emplace_back(segment);
        }
        start = end + 1;
    }
    return segments;
}

bool WriteCreatingFolders(const fs::path& file, std::string_view content) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    std::string error;
    // A folder that already exists leaves ec clear, so only a real failure skips the file write.
    if (ec)
        error = "cannot create the folder " + file.parent_path().string() + ": " + ec.message();
    else if (ReplaceFile(file, content, error))
        return true;
    engine::Debug::LogError(error);
    return false;
}

}  // namespace

fs::path ReadWriteDataJson::DataFolder() {
    return engine::DataFolder();
}

std::optional<ordered_json> ReadWriteDataJson::StringToJsonArray(std::string_view data) {
    std::optional<std::string> plain = AESUtility::Decrypt(data);
    if (!plain) return std::nullopt;
    std::optional<ordered_json> json = SafeJson::ParseOrLog(*plain, "decrypted level text");
    if (!json) return std::nullopt;
    if (!json->is_array()) {
        engine::Debug::LogError("decrypted level text is not a JSON array");
        return std::nullopt;
    }
    return json;
}

std::optional<ordered_json> ReadWriteDataJson::jsonArray(std::string_view path) {
    // The asset is tried only when no authored text was loaded. An authored text that then fails
    // to decrypt or parse gives none, without falling back to the asset.
    std::optional<std::string> text = LoadAuthoredText(DataFolder() / "Resources", path);
    if (!text) {
        std::optional<engine::TextAsset> asset = engine::Resources::LoadText(std::string(path));
        if (!asset) return std::nullopt;
        text = std::move(asset->text);
    }
    return StringToJsonArray(*text);
}

std::optional<fs::path> ReadWriteDataJson::OutputPath(std::string_view nameData,
                                                      std::string_view path) {
    std::optional<std::vector<std::string>> segments = PathSegments(path);
    if (!segments || !IsPlainName(nameData)) return std::nullopt;
    // Segments carry no leading "/", which matters because appending an absolute path would
    // discard the data folder. The name "L1" with "/Resources/Data/" gives Resources/Data/L1.json
    // below it, and an empty path puts the file directly in it.
    fs::path file = DataFolder();
    for (const std::string& segment : *segments) file /= segment;
    return file / (std::string(nameData) + ".json");
}

bool ReadWriteDataJson::OutputJson(std::string_view nameData, std::string_view Data,
                                   std::string_view path) {
    std::optional<fs::path> file = OutputPath(nameData, path);
    if (!file) {
        engine::Debug::LogError("refusing to write \"" + std::string(nameData) + "\" under \"" +
                                std::string(path) +
                                "\": the name must be a plain file name and the path must stay "
                                "inside the data folder");
        return false;
    }
    return WriteCreatingFolders(*file, AESUtility::Encrypt(Data));
}

}  // namespace Wyx::Json
