#pragma once

#include <memory>
#include <vector>

#include "game/board/scriptable_obj_shape.h"
#include "game/board/scriptable_objj_inside.h"

// The content and shape definitions, loaded once at start-up and never changed; lookups by id.
class GlobalData {
  public:
    GlobalData() = delete;

    // Loads "Scriptable/Data Shape" and "Scriptable/Inside", in the order the resource folder
    // lists them. The program calls it once before its first scene.
    static void LoadData();

    // The first definition of `id` in list order, or null.
    static const ScriptableObjjInside* GetScriptableObjjInside(int id);
    static const ScriptableObjShape* GetPartScriptablleObject(int id);

    static inline std::vector<std::shared_ptr<const ScriptableObjjInside>>
        LShapeScriptablleObjectsInside;
    static inline std::vector<std::shared_ptr<const ScriptableObjShape>> LShapeScriptablleObjects;
};
