#include "app/cupslide/game_start_up.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/start_up_hooks.h"
#include "engine/prefs/player_prefs.h"
#include "engine/resources/resources.h"
#include "engine/templates/scene_loader.h"
#include "game/data/persistent_data.h"

namespace cupslide {

bool StartUpGame(const ProgramOptions& options) {
    if (!options.resources.empty()) engine::Resources::SetRoot(options.resources);
    if (!options.prefs.empty()) engine::PlayerPrefs::Open(options.prefs);
    if (options.seed) engine::Random::InitState(*options.seed);

    // The start-up hooks (catalogues, the player profile) need the resource folder and the
    // store, and run before the first scene.
    engine::RunStartUpHooks();
    // After the profile is prepared (a first run wipes the store), before the scene builds the
    // stored level.
    if (options.level) Data::PersistentData::Level.Value(*options.level);

    if (!engine::SceneLoader::Load("Scenes/Game")) {
        engine::Debug::LogError(
            "cupslide: the game scene \"Scenes/Game\" could not be loaded from " +
            engine::Resources::Root().string());
        return false;
    }
    return true;
}

}  // namespace cupslide
