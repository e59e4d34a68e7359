#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event_list.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/flow/id_and_num.h"

class Coffe;
class PartDrag;
class SpawnPeople;

// The root of every level: the loader copies it from its template and spawns the level's
// objects under it. It counts the cups of each content id for the in-game screen, binds the
// blocks to the board a moment after it starts, runs the 90-second countdown, and ends the
// level exactly once, as won when no count is left above 0 or as lost when time runs out.
class LevelCtl : public engine::Component {
    ENGINE_COMPONENT(LevelCtl)
  public:
    // Every level starts with this much time on the clock.
    static constexpr float kCountdownSeconds = 90.0f;

    LevelCtl();

    // The level controller that started last.
    static inline engine::Ref<LevelCtl> instance;

    // Raised once when the level is won (lost); the loader hands every new controller its own
    // lists.
    engine::EventList eWin;
    engine::EventList eLose;

    float TimeCd = kCountdownSeconds;  // seconds left on the clock
    bool startCd = false;              // the countdown runs
    bool isLose = false;               // the level is over, won or lost

    // Sets the countdown running (or stopped) 0.1 s from now, through delayLaity.
    void Play(bool isPlay);
    // The delayed countdown switch; it dies with this component.
    engine::Routine delayLaity(bool isPlay);
    void Win();
    void Lose();
    // Wins the level when no content id has cups left to deliver.
    void CheckWin();
    // Hands a delivered cup to the customer queue; nothing when the level has none.
    void CoffeeAnim(Coffe* coffe);

    // One count per content id of the level's blocks, shared with the counter badges.
    const IdAndNumList& idAndNums() const { return _idAndNums; }
    const std::vector<engine::Ref<PartDrag>>& lPartDrag() const { return _lPartDrag; }

    void Serialize(engine::Fields& f) override;

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    // Ends the level once: the log line, the countdown stopped 0.1 s later, then `events`.
    void End(const char* logLine, const engine::EventList& events);
    // 0.2 s after the start: every block binds to the board cells under it.
    void Delayty();

    std::vector<engine::Ref<PartDrag>> _lPartDrag;
    engine::Ref<SpawnPeople> _spawnPeople;
    IdAndNumList _idAndNums;
};
