/*
 * Loads the level texts once at start-up and keeps them for the run; each request then picks one
 * by name, or at random, and parses it afresh.
 */
#include "game/levels/level_data_load.h"

#include <string>

#include "engine/core/random.h"
#include "engine/core/start_up_hooks.h"
#include "engine/resources/resources.h"
#include "lib/serialisation/read_write_data_json.h"

void LevelDataLoad::LoadData() {
    _allDataLevel = engine::Resources::LoadAllText("Data");
}

int LevelDataLoad::MaxLevel() {
    return static_cast<int>(_allDataLevel.size());
}

std::optional<nlohmann::ordered_json> LevelDataLoad::GetDataLevel(int level) {
    if (_allDataLevel.empty()) return std::nullopt;
    const std::string name = std::to_string(level);
    // Points into the static list, which is not changed during the call.
    const engine::TextAsset* chosen = nullptr;
    for (const engine::TextAsset& asset : _allDataLevel) {
        if (asset.name == name) {
            chosen = &asset;
            break;
        }
    }
    // The early return above ensures there is at least one text to draw from. Without a text named
    // "6", two loads of level 6 may give different levels.
    if (!chosen) chosen = &_allDataLevel[engine::Random::Range(0, MaxLevel())];
    return Wyx::Json::ReadWriteDataJson::StringToJsonArray(chosen->text);
}

// Loaded once, before the first scene.
ENGINE_START_UP_HOOK(LevelDataLoad::LoadData)
