/*
 * Saves the objects under this component's transform as a numbered level file and rebuilds them
 * from one. Saving collects the children that carry an IonCreateJson and writes them as one text.
 * Loading clears the children first and then spawns the stored list, or the default templates if
 * there is no list to read.
 */
#include "tools/authoring/create_map_ctl.h"

#include <string>

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/serialize/fields.h"
#include "engine/templates/instantiate.h"
#include "lib/serialisation/ion_create_json.h"
#include "lib/serialisation/obj_spawn_from_json.h"
#include "lib/serialisation/read_write_data_json.h"

using Wyx::Json::ReadWriteDataJson;

bool CreateMapCtl::SaveMap(int level) {
    std::vector<engine::GameObject*> saved;
    for (engine::Transform* child : transform()->children()) {
        auto* main = child->gameObject()->GetComponent<Wyx::Plugin::IonCreateJson>();
        // Children without the component, or marked as not to be saved, are left out without a
        // message.
        if (main && !main->IsDontSaveInMain()) saved.push_back(child->gameObject());
    }
    const std::string text = ReadWriteDataJson::ICreateJsonConverToString(saved);
    const std::string name = _nameMapSave + std::to_string(level);
    // The "save" line is logged only after the write succeeded, so it can be taken as
    // confirmation.
    if (!ReadWriteDataJson::OutputJson(name, text, _pathSave)) return false;
    engine::Debug::Log("save " + name);
    return true;
}

bool CreateMapCtl::SaveMap() {
    return SaveMap(_levelCreateMap);
}

void CreateMapCtl::LoadMapWithLevel(int level) {
    _levelCreateMap = level;
    LoadMap(level);
    LevelPrevious = level;
}

void CreateMapCtl::LoadMap(int level) {
    // Invoked before anything is destroyed, so listeners still find the old children in place.
    eLoadMap.Invoke();
    // A copy, because destroying a child changes the transform's own list and would upset
    // iteration over it. Children go from last to first.
    const std::vector<engine::Transform*> children = transform()->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        engine::Object::DestroyImmediate((*it)->gameObject());

    std::optional<nlohmann::ordered_json> objects =
        ReadWriteDataJson::jsonArray(_pathLoad + _nameMapSave + std::to_string(level));
    // Only a missing result brings in the defaults. A stored list that is empty counts as a level
    // and leaves the map empty.
    if (!objects) {
        engine::Debug::Log("Create Map Df");
        for (const auto& objTemplate : _lSpawnDf)
            if (objTemplate) engine::Instantiate(*objTemplate, transform());
        return;
    }
    Wyx::Plugin::ObjSpawnFromJson::ReadObjectList(*objects, transform());
}

void CreateMapCtl::SetDefaultObjects(
    std::vector<std::shared_ptr<engine::ObjectTemplate>> templates) {
    // Replaces the earlier defaults instead of adding to them. Null entries are allowed, as
    // LoadMap skips them.
    _lSpawnDf = std::move(templates);
}

void CreateMapCtl::Serialize(engine::Fields& f) {
    f("Level", Level);
    f("LevelPrevious", LevelPrevious);
    f("_lSpawnDf", _lSpawnDf);
    f("_pathSave", _pathSave);
    f("_pathLoad", _pathLoad);
    f("eLoadMap", eLoadMap);
}

ENGINE_REGISTER_COMPONENT(CreateMapCtl, "CreateMapCtl", "tools")
