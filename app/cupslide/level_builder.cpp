/*
 * Makes a level in one pass: a new root goes into the scene, the level's object list is read under
 * it, and the board and the blocks are picked out of the objects made. The tally starts only once
 * a board is found, and the blocks are initialised later through the scheduler.
 */
#include "app/cupslide/level_builder.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "game/blocks/part_drag.h"
#include "game/blocks/part_select.h"
#include "game/levels/level_data_load.h"
#include "lib/serialisation/obj_spawn_from_json.h"

namespace cupslide {
namespace {

// The blocks wait this long before binding to the board, so that every board cell has been
// linked and shown first.
constexpr float kBlockInitDelay = 0.2f;

}  // namespace

bool LevelBuilder::Build(int level) {
    // Destroyed at once, so that the old level's objects are gone before the new ones are made.
    if (root_) engine::Object::DestroyImmediate(root_.get());
    level_ = level;
    root_ = engine::GameObject::Create("Level");

    const auto objects = LevelDataLoad::GetDataLevel(level);
    if (!objects) {
        engine::Debug::LogError("cupslide: level " + std::to_string(level) +
                                " cannot be read: Data/ holds no level text, or none that "
                                "decrypts to an object list");
        return false;
    }
    std::vector<engine::Ref<PartDrag>> blocks;
    std::vector<PartDrag*> counted;
    bool hasBoard = false;
    for (const auto& made :
         Wyx::Plugin::ObjSpawnFromJson::ReadObjectList(*objects, root_->transform())) {
        if (!made) continue;
        if (made->GetComponent<PartSelect>()) hasBoard = true;
        if (PartDrag* block = made->GetComponent<PartDrag>()) {
            blocks.emplace_back(block);
            counted.push_back(block);
        }
    }
    if (!hasBoard) {
        engine::Debug::LogError("cupslide: level " + std::to_string(level) + " has no board");
        return false;
    }
    tally_.Start(counted);
    // The callback holds its own copy of the references because the local list is gone by the time
    // it runs. The test on each one skips a reference that has become empty meanwhile, as when the
    // level is built again within the delay.
    engine::Scheduler::After(kBlockInitDelay, [blocks] {
        for (const auto& block : blocks)
            if (block) block->Init();
    });
    engine::Debug::Log("cupslide: level " + std::to_string(level) +
                       " built: " + std::to_string(blocks.size()) + " blocks, " +
                       std::to_string(tally_.total()) + " cups");
    return true;
}

}  // namespace cupslide
