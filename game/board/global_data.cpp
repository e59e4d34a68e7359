/*
 * Fills the two definition lists from their resource folders and answers lookups by scanning them
 * from the front.
 */
#include "game/board/global_data.h"

#include "engine/core/start_up_hooks.h"
#include "engine/resources/resources.h"

namespace {

template <class Definition>
std::vector<std::shared_ptr<const Definition>> LoadFolder(std::string_view folder) {
    std::vector<std::shared_ptr<const Definition>> list;
    // Refused assets are skipped, so a list can be shorter than its folder. Order is kept, which
    // decides between definitions with equal ids.
    for (const auto& asset : engine::Resources::LoadAllData(folder))
        if (auto def = Definition::FromData(asset))
            list.push_back(std::make_shared<const Definition>(std::move(*def)));
    return list;
}

}  // namespace

void GlobalData::LoadData() {
    // Assignment replaces the old lists, so loading again can invalidate the raw pointers that the
    // lookups handed out.
    LShapeScriptablleObjects = LoadFolder<ScriptableObjShape>("Scriptable/Data Shape");
    LShapeScriptablleObjectsInside = LoadFolder<ScriptableObjjInside>("Scriptable/Inside");
}

const ScriptableObjjInside* GlobalData::GetScriptableObjjInside(int id) {
    for (const auto& def : LShapeScriptablleObjectsInside)
        if (def->id == id) return def.get();
    return nullptr;
}

const ScriptableObjShape* GlobalData::GetPartScriptablleObject(int id) {
    for (const auto& def : LShapeScriptablleObjects)
        if (def->_shapeInfo.Id == id) return def.get();
    return nullptr;
}

// Loaded once, before the first scene.
ENGINE_START_UP_HOOK(GlobalData::LoadData)
