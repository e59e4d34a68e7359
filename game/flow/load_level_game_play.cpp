/*
 * Replaces the running level with a fresh controller copy and fills it from the level text.
 * LoadMap first drops the old level, then prepares the copy and its events, raises eLoadMap,
 * clears the loader's own children and finally spawns the objects under the copy. Play and
 * NextLevel act on the controller LoadMap left as current. The level number comes from the stored
 * profile, except when LoadMap is invoked with one.
 */
#include "game/flow/load_level_game_play.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component_registry.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/serialize/fields.h"
#include "engine/templates/instantiate.h"
#include "game/data/persistent_data.h"
#include "game/flow/level_ctl.h"
#include "game/levels/level_data_load.h"
#include "lib/serialisation/obj_spawn_from_json.h"

LoadLevelGamePlay::LoadLevelGamePlay() {
    RegisterMethod("LoadMap", [this](const engine::MethodArg& arg) {
        // Only an int is accepted; get_if returns null for another type of argument.
        const int* level = std::get_if<int>(&arg);
        if (!level) throw std::invalid_argument("LoadLevelGamePlay.LoadMap takes a level number");
        LoadMap(*level);
    });
    RegisterMethod("NextLevel", [this] { NextLevel(); });
    RegisterMethod("Play", [this](const engine::MethodArg& arg) {
        const bool* isPlay = std::get_if<bool>(&arg);
        if (!isPlay) throw std::invalid_argument("LoadLevelGamePlay.Play takes true or false");
        Play(*isPlay);
    });
}

void LoadLevelGamePlay::Serialize(engine::Fields& f) {
    f("eLoadMap", eLoadMap);
    f("_levelCtlTemplate", _levelCtlTemplate);
    f("eWin", eWin);
    f("eLose", eLose);
}

void LoadLevelGamePlay::Start() {
    LoadMap(Data::PersistentData::Level.Value());
    // The level is built but its clock is asked to stay stopped until play begins.
    Play(false);
}

void LoadLevelGamePlay::LoadMap(int level) {
    // Destroy is deferred, so the old level still exists while the new one is built. The reference
    // is cleared at once, and a throw below therefore leaves no current level.
    if (_levelCurrent) engine::Object::Destroy(_levelCurrent->gameObject());
    _levelCurrent.reset();

    if (!_levelCtlTemplate)
        throw engine::MissingReferenceError(name() + ": no level controller template is set");
    engine::GameObject* copy = engine::Instantiate(*_levelCtlTemplate);
    LevelCtl* levelCtl = copy ? copy->GetComponent<LevelCtl>() : nullptr;
    if (!levelCtl) {
        // A copy without the controller is removed before the throw, so that no stray object stays
        // in the scene.
        if (copy) engine::Object::DestroyImmediate(copy);
        throw engine::MissingReferenceError(name() +
                                            ": the level controller template has no LevelCtl");
    }
    copy->transform()->SetAsFirstSibling();
    _levelCurrent = levelCtl;
    copy->name("=====Level" + std::to_string(level) + "=====");
    // The lists are handed over before eLoadMap and before the objects are spawned, so the
    // controller has its outcomes wired by the time play can end.
    levelCtl->eWin = eWin;
    levelCtl->eLose = eLose;

    eLoadMap.Invoke();

    // Whatever was placed under the loader goes before the new level is read.
    for (int i = transform()->childCount() - 1; i >= 0; --i)
        engine::Object::DestroyImmediate(transform()->GetChild(i)->gameObject());

    // Why a text cannot be read is told by the reader; it goes into the one line below.
    std::optional<nlohmann::ordered_json> objects;
    std::vector<engine::LogEntry> reasons;
    {
        // The capture covers just the read. Its entries are copied out before the scope closes, so
        // the lines logged below are not part of it.
        engine::LogCapture capture;
        objects = LevelDataLoad::GetDataLevel(level);
        reasons = capture.entries();
    }
    if (!objects) {
        std::string why;
        // Two reasons "a" and "b" become " (a; b)"; with no reason the text stays empty and no
        // bracket is added.
        for (const auto& reason : reasons) why += (why.empty() ? " (" : "; ") + reason.message;
        if (!why.empty()) why += ")";
        engine::Debug::LogError(name() + ": level " + std::to_string(level) +
                                " has no readable level text" + why +
                                "; it holds no blocks and ends only when its countdown runs out");
        // The empty controller remains current, so Play and the countdown still work on it.
        return;
    }
    // After a successful read the captured lines are written out again at their own levels, so
    // warnings are not lost.
    for (const auto& line : reasons) engine::Debug::Write(line.level, line.message);
    // The blocks must be under the copy before LevelCtl::Start runs, because it gathers and counts
    // them once.
    Wyx::Plugin::ObjSpawnFromJson::ReadObjectList(*objects, copy->transform());
}

void LoadLevelGamePlay::NextLevel() {
    LoadMap(Data::PersistentData::Level.Value());
    // If LoadMap throws, this line is not reached; otherwise it has set the current level.
    _levelCurrent->Play(true);
}

// Needs a level that has been loaded; Start loads the first one.
void LoadLevelGamePlay::Play(bool isPlay) { _levelCurrent->Play(isPlay); }

ENGINE_REGISTER_COMPONENT(LoadLevelGamePlay, "Game.Flow.LoadLevelGamePlay", "game")
