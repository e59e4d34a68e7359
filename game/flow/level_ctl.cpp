/*
 * Runs one level from start to end. Start gathers the blocks, counts their contents and shares the
 * counts with the screen; a delayed step then binds the blocks. Update drives the countdown, and
 * CheckWin reads the shared counts whenever the board raises its event. Both outcomes pass through
 * End, whose flag lets just the first one through.
 */
#include "game/flow/level_ctl.h"

#include <algorithm>

#include "engine/core/component_registry.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/serialize/fields.h"
#include "game/blocks/part_drag.h"
#include "game/customers/spawn_people.h"
#include "game/flow/event_in_game.h"
#include "game/flow/event_ui_in_game.h"
#include "game/flow/screen_controller.h"

namespace {

// Blocks wait this long before binding to the board, so that every board cell is linked first.
constexpr float kBlockInitDelay = 0.2f;
// The countdown switch falls due this long after it is asked for.
constexpr float kSwitchDelay = 0.1f;

// One count per content id named in the blocks' records, in the order the ids first occur.
// The counts come from the records, not from the cells spawned.
IdAndNumList CountContents(const std::vector<engine::Ref<PartDrag>>& blocks) {
    // Cells holding ids 4, 2 and 4 give two records: id 4 with a count of 2, then id 2 with a
    // count of 1.
    IdAndNumList counts;
    for (const auto& block : blocks) {
        for (const QuadDragInfo& cell : block->ItemInfo().LQuadDragInfos) {
            auto it = std::find_if(counts.begin(), counts.end(),
                                   [&](const auto& c) { return c->id == cell.IdInside; });
            if (it == counts.end())
                counts.push_back(std::make_shared<IdAndNum>(IdAndNum{cell.IdInside, 1}));
            else
                ++(*it)->NumCount;
        }
    }
    return counts;
}

}  // namespace

LevelCtl::LevelCtl() {
    RegisterMethod("Delayty", [this] { Delayty(); });
    RegisterMethod("Win", [this] { Win(); });
    RegisterMethod("Lose", [this] { Lose(); });
}

void LevelCtl::Serialize(engine::Fields& f) {
    f("eWin", eWin);
    f("eLose", eLose);
}

void LevelCtl::Start() {
    instance = this;
    _lPartDrag.clear();
    for (PartDrag* block : GetComponentsInChildren<PartDrag>()) _lPartDrag.emplace_back(block);
    _idAndNums = CountContents(_lPartDrag);
    // The screen receives the same record pointers that CheckWin reads, so counts lowered there
    // are seen here. Without a screen controller this throws, and the steps below, block binding
    // and win check included, don't happen.
    ScreenController().SpawnStickCount(_idAndNums);
    _spawnPeople = GetComponentInChildren<SpawnPeople>();
    Invoke("Delayty", kBlockInitDelay);
    EventInGame::CheckWin.Add(this, &LevelCtl::CheckWin);
}

void LevelCtl::Delayty() {
    // A block destroyed during the delay leaves an empty reference and is skipped.
    for (const auto& block : _lPartDrag)
        if (block) block->Init();
}

void LevelCtl::Update() {
    // These keys are read ahead of the countdown check, so they end the level even while the clock
    // is stopped.
    if (engine::Input::GetKeyDown(engine::KeyCode::Alpha1))
        Win();
    else if (engine::Input::GetKeyDown(engine::KeyCode::Alpha2))
        Lose();

    if (!startCd) return;
    TimeCd -= engine::Time::deltaTime();
    if (TimeCd <= 0.0f) {
        startCd = false;
        // Clamping keeps a negative remainder off the screen: 0.01 s left minus a 0.016 s frame is
        // reported as 0. That last report goes out after Lose has run.
        TimeCd = 0.0f;
        Lose();
    }
    EventUiInGame::cdTimeInGame.Invoke(TimeCd);
}

// The event is static and outlives the level, so the registration made in Start is taken back
// here.
void LevelCtl::OnDestroy() { EventInGame::CheckWin.Remove(this, &LevelCtl::CheckWin); }

void LevelCtl::Play(bool isPlay) { StartCoroutine(delayLaity(isPlay)); }

engine::Routine LevelCtl::delayLaity(bool isPlay) {
    co_await engine::WaitForSeconds{kSwitchDelay};
    // Until the wait is over the old state holds, so the clock can still run for 0.1 s after a
    // stop request.
    startCd = isPlay;
}

void LevelCtl::CheckWin() {
    // Counts of 0 and 3 keep the level going, 0 and 0 win it. An empty list also counts as won.
    const bool anyLeft = std::any_of(_idAndNums.begin(), _idAndNums.end(),
                                     [](const auto& count) { return count->NumCount > 0; });
    if (!anyLeft) Win();
}

void LevelCtl::CoffeeAnim(Coffe* coffe) {
    if (_spawnPeople) _spawnPeople->CoffeeAnim(coffe);
}

void LevelCtl::Win() { End("Win", eWin); }
void LevelCtl::Lose() { End("Lose", eLose); }

void LevelCtl::End(const char* logLine, const engine::EventList& events) {
    if (isLose) return;
    // Set for a win as well as a loss, and before the events are raised, so a listener that calls
    // Win or Lose again returns at once.
    isLose = true;
    engine::Debug::LogError(logLine);
    Play(false);
    events.Invoke();
}

ENGINE_REGISTER_COMPONENT(LevelCtl, "Game.Flow.LevelCtl", "game")
