#include "app/cupslide/game_start_up.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/prefs/player_prefs.h"
#include "engine/resources/resources.h"
#include "engine/templates/scene_loader.h"
#include "game/board/global_data.h"
#include "game/levels/level_data_load.h"
#include "lib/serialisation/obj_spawn_from_json.h"

namespace cupslide {

bool StartUpGame(const ProgramOptions& options) {
    if (!options.resources.empty()) engine::Resources::SetRoot(options.resources);
    if (!options.prefs.empty()) engine::PlayerPrefs::Open(options.prefs);
    if (options.seed) engine::Random::InitState(*options.seed);

    // The start-up hooks: independent of each other, all before the first scene.
    LevelDataLoad::LoadData();
    Wyx::Plugin::ObjSpawnFromJson::Init();
    GlobalData::LoadData();

    if (!engine::SceneLoader::Load("Scenes/Game")) {
        engine::Debug::LogError(
            "cupslide: the game scene \"Scenes/Game\" could not be loaded from " +
            engine::Resources::Root().string());
        return false;
    }
    return true;
}

}  // namespace cupslide
