#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "lib/serialisation/parsed_record_text.h"
#include "lib/serialisation/record_json.h"
#include "lib/serialisation/safe_json.h"

namespace engine {
class GameObject;
}

namespace Wyx::Json {

// Record texts, encrypted level texts and the files the level author writes.
class ReadWriteDataJson {
  public:
    // The setting naming the application data folder that authored files are written under.
    static constexpr std::string_view DataFolderSetting = "paths.data";

    // The application data folder (engine::DataFolder: the setting above, else the game's
    // folder under the user's data home). Its "Resources" folder is the author's resource
    // folder: levels saved there are read back before those of the game's resource folder.
    static std::filesystem::path DataFolder();

    // The record as compact JSON text.
    template <class T>
    static std::string OutputJson(const T& t) {
        return RecordToJson(t).dump();
    }

    // A fresh record read from `Data`. Missing keys, or a text of the wrong shape, give the
    // defaults; text that is not JSON at all throws std::runtime_error.
    template <class T>
    static T ReadJson(std::string_view Data) {
        T record{};
        const ordered_json* json = ParsedRecordText::Find(Data);
        JsonParseResult parsed;
        if (!json) {
            parsed = SafeJson::Parse(Data);
            if (!parsed.value) throw std::runtime_error("record text is not JSON: " + parsed.error);
            json = &*parsed.value;
        }
        if (!RecordFromJson(*json, record))
            engine::Debug::LogWarning(
                "record text is not a JSON object; the record keeps its "
                "defaults");
        return record;
    }

    // The object list text of `objects`, in list order: one entry per object holding, in
    // component order, {"Info" + i: record} for each component of the object itself (not of
    // its children) that writes records. Every such component first copies its live state
    // into its record.
    static std::string ICreateJsonConverToString(const std::vector<engine::GameObject*>& objects);

    // Decrypts `data` and parses it; none unless it holds a JSON array.
    static std::optional<ordered_json> StringToJsonArray(std::string_view data);
    // The same for the text at resource path `path` (no extension): the author's copy under
    // DataFolder() + "/Resources" when there is one, else the text asset of the resource
    // folder. None when there is no such text.
    static std::optional<ordered_json> jsonArray(std::string_view path);

    // Writes Encrypt(Data) to <data folder> + path + nameData + ".json", replacing any file of
    // that name. `nameData` must be a plain file name and `path` must stay inside the data
    // folder; anything else is refused with an error. False (and an error line) on failure.
    static bool OutputJson(std::string_view nameData, std::string_view Data, std::string_view path);

    // Where OutputJson(nameData, Data, path) writes, or none when the names would leave the
    // data folder.
    static std::optional<std::filesystem::path> OutputPath(std::string_view nameData,
                                                           std::string_view path);
};

}  // namespace Wyx::Json
