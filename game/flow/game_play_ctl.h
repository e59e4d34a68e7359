#pragma once

#include "engine/core/component.h"
#include "engine/core/event_list.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

class LoadLevelGamePlay;

// Runs play on the game scene: switches drag input on and off, moves the screens between
// menu, in-game, end and time-out, and raises the stored level after a win. Nothing in the
// game calls it directly: the scene wires its buttons and the loader's win and loss events to
// the methods below by name.
class GamePlayCtl : public engine::Component {
    ENGINE_COMPONENT(GamePlayCtl)
  public:
    // A win raises the stored level while it is at most this, so it ends up one above and
    // stays there: every later level is drawn from the level files.
    static constexpr int kLastCountedLevel = 5;

    GamePlayCtl();

    // The controller of the running scene.
    static inline engine::Ref<GamePlayCtl> instance;

    // Raised when play starts, before the in-game screen is asked for.
    engine::EventList eStartPlay;

    void Play(bool isPlay);
    void NextLevel();
    // Builds the stored level afresh behind the menu, countdown stopped.
    void Home();
    void Replay();
    void Win();
    void Lose();

    void Serialize(engine::Fields& f) override;

  protected:
    void Awake() override;

  private:
    // Replay's start of the countdown, 0.2 s after the rebuild.
    void ececece();

    engine::Ref<LoadLevelGamePlay> _loadLevelGamePlay;
    engine::Ref<engine::GameObject> _DragCtl;
};
