#include "tools/authoring/editing_scene.h"

#include <ostream>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "game/board/global_data.h"
#include "lib/serialisation/obj_spawn_from_json.h"

namespace tools::authoring {

CreateMapCtl* OpenEditingScene() {
    engine::Engine::Reset();
    // The same start-up catalogues the game has: level objects look up their templates and
    // their content and shape definitions while they read their records.
    Wyx::Plugin::ObjSpawnFromJson::Init();
    GlobalData::LoadData();
    engine::GameObject* root = engine::GameObject::Create("CreateMap");
    return root->AddComponent<CreateMapCtl>();
}

void ReportLog(const engine::LogCapture& log, std::ostream& err) {
    for (const engine::LogEntry& entry : log.entries()) {
        if (entry.level == engine::LogLevel::Error) err << "error: ";
        if (entry.level == engine::LogLevel::Warning) err << "warning: ";
        err << entry.message << "\n";
    }
}

}  // namespace tools::authoring
