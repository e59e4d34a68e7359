#include "lib/serialisation/obj_spawn_from_json.h"

#include <array>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/start_up_hooks.h"
#include "engine/core/transform.h"
#include "engine/resources/resources.h"
#include "engine/templates/instantiate.h"
#include "lib/serialisation/safe_json.h"

namespace Wyx::Plugin {
namespace {

constexpr std::string_view kTemplateFolder = "ObjCreateLevel";

std::vector<std::shared_ptr<engine::ObjectTemplate>>& Catalogue() {
    static std::vector<std::shared_ptr<engine::ObjectTemplate>> catalogue;
    return catalogue;
}

// The name id of each catalogue entry, in catalogue order; templates never change, so it is
// read once when the catalogue is filled. A template without a record has none.
std::vector<std::optional<std::string>>& CatalogueNameIds() {
    static std::vector<std::optional<std::string>> nameIds;
    return nameIds;
}

ObjSpawnCtl* SpawnCtlOf(const engine::ObjectTemplate& objTemplate) {
    return objTemplate.root().GetComponent<ObjSpawnCtl>();
}

std::optional<std::string> NameIdOf(const engine::ObjectTemplate& objTemplate) {
    ObjSpawnCtl* ctl = SpawnCtlOf(objTemplate);
    Wyx::Plugin::IInFo* info = ctl ? ctl->IInFo() : nullptr;
    if (!info) return std::nullopt;
    return info->NameId();
}

// A name id is only ever a file name inside the template folder: anything that could name
// another folder (separators, parent steps, absolute paths) is no template at all.
bool IsTemplateFileName(std::string_view nameId) {
    return !nameId.empty() && nameId != "." && nameId != ".." &&
           nameId.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::shared_ptr<engine::ObjectTemplate> LoadTemplateFile(std::string_view nameId) {
    if (!IsTemplateFileName(nameId)) return nullptr;
    const std::string path = std::string(kTemplateFolder) + "/" + std::string(nameId);
    constexpr std::array<std::string_view, 1> kJson{".json"};
    if (!engine::Resources::Resolve(path, kJson)) return nullptr;
    return engine::ObjectTemplate::Load(path);
}

// Counts how deep object lists are being read inside one another (containers read their cells
// while their own entry is being read).
class NestingGuard {
  public:
    NestingGuard() { ++Depth(); }
    ~NestingGuard() { --Depth(); }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;
    bool tooDeep() const { return Depth() > ObjSpawnFromJson::MaxListNesting; }

  private:
    static int& Depth() {
        static int depth = 0;
        return depth;
    }
};

// The name id of an entry, {"Info0": {"nameId": ...}} as its element 0; none when the entry
// does not have that shape.
const std::string* EntryNameId(const nlohmann::ordered_json& entry) {
    if (!entry.is_array() || entry.empty() || !entry[0].is_object()) return nullptr;
    auto info = entry[0].find("Info0");
    if (info == entry[0].end() || !info->is_object()) return nullptr;
    auto nameId = info->find("nameId");
    if (nameId == info->end() || !nameId->is_string()) return nullptr;
    return nameId->get_ptr<const std::string*>();
}

// Stops when a record destroyed the object: the records after it have nothing to go to.
void ApplyRecords(const engine::Ref<ObjSpawnCtl>& ctl, const nlohmann::ordered_json& entry,
                  std::size_t entryIndex) {
    for (std::size_t i = 0; i < entry.size() && ctl; ++i) {
        const std::string key = "Info" + std::to_string(i);
        const nlohmann::ordered_json& element = entry[i];
        auto record = element.is_object() ? element.find(key) : element.end();
        if (!element.is_object() || record == element.end()) {
            engine::Debug::LogError("object list entry " + std::to_string(entryIndex) +
                                    ": element " + std::to_string(i) + " has no \"" + key +
                                    "\" record; not applied");
            continue;
        }
        ctl->SetObj(static_cast<int>(i), *record);
    }
}

}  // namespace

void ObjSpawnFromJson::Init() {
    std::vector<std::shared_ptr<engine::ObjectTemplate>>& catalogue = Catalogue();
    catalogue.clear();
    CatalogueNameIds().clear();
    for (std::shared_ptr<engine::ObjectTemplate>& objTemplate :
         engine::ObjectTemplate::LoadAll(kTemplateFolder)) {
        if (!SpawnCtlOf(*objTemplate)) continue;
        CatalogueNameIds().push_back(NameIdOf(*objTemplate));
        catalogue.push_back(std::move(objTemplate));
    }
}

const std::vector<std::shared_ptr<engine::ObjectTemplate>>& ObjSpawnFromJson::LObjSpawnCtls() {
    return Catalogue();
}

engine::Ref<ObjSpawnCtl> ObjSpawnFromJson::GetOrCreateObjSpawn(std::string_view nameId,
                                                               engine::Transform* parent) {
    std::shared_ptr<engine::ObjectTemplate> found;
    const std::vector<std::optional<std::string>>& nameIds = CatalogueNameIds();
    for (std::size_t i = 0; i < nameIds.size(); ++i) {
        if (nameIds[i] == nameId) {
            found = Catalogue()[i];
            break;
        }
    }
    if (!found) {
        engine::Debug::LogError(std::string(nameId) + " not found in LObjSpawnCtls list.");
        found = LoadTemplateFile(nameId);
        if (!found || !SpawnCtlOf(*found)) {
            engine::Debug::LogError(std::string(nameId) +
                                    " prefab not found in ObjCreateLevel folder.");
            return nullptr;
        }
    }
    if (!parent) return SpawnCtlOf(*found);
    engine::GameObject* copy = engine::Instantiate(*found, parent);
    return copy ? copy->GetComponent<ObjSpawnCtl>() : nullptr;
}

std::vector<engine::Ref<ObjSpawnCtl>> ObjSpawnFromJson::ReadObjectList(
    const nlohmann::ordered_json& objectList, engine::Transform* parent) {
    std::vector<engine::Ref<ObjSpawnCtl>> made;
    if (!objectList.is_array()) {
        engine::Debug::LogError("an object list must be a JSON array; nothing read");
        return made;
    }
    if (!parent) {
        // Without a parent the lookup hands out the templates themselves, which must never
        // take a level's records.
        engine::Debug::LogError("an object list is read under a parent object; nothing read");
        return made;
    }
    NestingGuard nesting;
    if (nesting.tooDeep()) {
        engine::Debug::LogError("object lists nested deeper than " +
                                std::to_string(MaxListNesting) +
                                " levels; the inner list is not read");
        return made;
    }
    const engine::Ref<engine::Transform> under(parent);
    for (std::size_t e = 0; e < objectList.size(); ++e) {
        if (!under) {
            engine::Debug::LogError("the object list's parent was destroyed by entry " +
                                    std::to_string(e - 1) + "; the rest is not read");
            break;
        }
        const nlohmann::ordered_json& entry = objectList[e];
        const std::string* nameId = EntryNameId(entry);
        if (!nameId) {
            engine::Debug::LogError("object list entry " + std::to_string(e) +
                                    " is not [{\"Info0\": {\"nameId\": text, ...}}, ...]; skipped");
            continue;
        }
        engine::Ref<ObjSpawnCtl> ctl = GetOrCreateObjSpawn(*nameId, parent);
        if (!ctl) continue;
        ApplyRecords(made.emplace_back(ctl), entry, e);
    }
    return made;
}

std::vector<engine::Ref<ObjSpawnCtl>> ObjSpawnFromJson::ReadObjectListText(
    std::string_view objectListText, engine::Transform* parent) {
    std::optional<nlohmann::ordered_json> list =
        Json::SafeJson::ParseOrLog(objectListText, "object list text");
    if (!list) return {};
    return ReadObjectList(*list, parent);
}

}  // namespace Wyx::Plugin

// Loaded once, before the first scene.
ENGINE_START_UP_HOOK(Wyx::Plugin::ObjSpawnFromJson::Init)
