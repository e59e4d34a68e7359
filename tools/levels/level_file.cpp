/*
 * Turns a file or text into a JSON object list, or into problem lines that say why there is none.
 * ReadLevelFile loads the bytes and ReadLevelText picks the path: level source, plain JSON, or
 * decryption followed by JSON. Each failed step returns at once, so the later steps can rely on
 * the earlier ones.
 */
#include "tools/levels/level_file.h"

#include <fstream>
#include <iterator>

#include "lib/serialisation/aes_utility.h"
#include "lib/serialisation/base64.h"
#include "lib/serialisation/safe_json.h"
#include "tools/levels/level_source.h"

namespace tools::levels {

LevelFile ReadLevelText(const std::string& text, bool isSource) {
    LevelFile out;
    if (text.size() > Wyx::Json::SafeJson::MaxTextBytes) {
        out.problems.push_back("larger than " +
                               std::to_string(Wyx::Json::SafeJson::MaxTextBytes >> 20) +
                               " MiB: not a level");
        return out;
    }
    if (isSource) {
        SourceRead source = ParseLevelSource(text);
        if (source.level) out.objectList = ObjectListOf(*source.level);
        out.problems = std::move(source.problems);
        return out;
    }
    // Blanks and byte order mark bytes are skipped only to find the first character; Decrypt and
    // Parse still receive the text with them.
    const auto first = text.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
    std::string plain;
    if (first != std::string::npos && text[first] == '[') {
        plain = text;
    } else if (!Wyx::Json::Base64::Decode(text)) {
        // The decoded bytes are not kept: the Base64 test only tells this failure apart from a
        // failed decryption.
        out.problems.push_back("not a level text (neither Base64 nor an object list)");
        return out;
    } else if (auto decrypted = Wyx::Json::AESUtility::Decrypt(text)) {
        plain = std::move(*decrypted);
    } else {
        out.problems.push_back("does not decrypt under the level key (not a level text?)");
        return out;
    }
    auto parsed = Wyx::Json::SafeJson::Parse(plain);
    if (!parsed.value) {
        out.problems.push_back("not JSON: " + parsed.error);
        return out;
    }
    if (!parsed.value->is_array()) {
        out.problems.push_back("not an object list (the JSON is not an array)");
        return out;
    }
    out.objectList = std::move(parsed.value);
    return out;
}

LevelFile ReadLevelFile(const std::filesystem::path& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) return {std::nullopt, {"cannot be read (" + ec.message() + ")"}};
    // An oversized file is not loaded. A dummy text one byte over the limit makes ReadLevelText
    // return its usual size message.
    if (size > Wyx::Json::SafeJson::MaxTextBytes)
        return ReadLevelText(std::string(Wyx::Json::SafeJson::MaxTextBytes + 1, ' '), false);
    std::ifstream file(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (!file && !file.eof()) return {std::nullopt, {"cannot be read"}};
    return ReadLevelText(text, path.extension() == ".level");
}

}  // namespace tools::levels
