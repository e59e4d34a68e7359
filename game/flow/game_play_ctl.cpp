/*
 * Turns scene events, bound by method name, into calls on the level loader, the screen controller
 * and the drag object. Each rebuild goes through the loader's NextLevel, which reads the stored
 * level number; only Win changes that number. Drag input is on during play and off behind the
 * menu, end and time-out screens.
 */
#include "game/flow/game_play_ctl.h"

#include <stdexcept>

#include "engine/core/component_registry.h"
#include "engine/core/time.h"
#include "engine/serialize/fields.h"
#include "game/data/persistent_data.h"
#include "game/flow/load_level_game_play.h"
#include "game/flow/screen_controller.h"

namespace {

constexpr int kFrameRate = 60;
// Replay asks for the countdown again this long after the rebuild.
constexpr float kReplayStartDelay = 0.2f;

}  // namespace

GamePlayCtl::GamePlayCtl() {
    RegisterMethod("Play", [this](const engine::MethodArg& arg) {
        // The argument arrives as a variant, so one of another type gives a null pointer here and
        // is refused.
        const bool* isPlay = std::get_if<bool>(&arg);
        if (!isPlay) throw std::invalid_argument("GamePlayCtl.Play takes true or false");
        Play(*isPlay);
    });
    RegisterMethod("NextLevel", [this] { NextLevel(); });
    RegisterMethod("Home", [this] { Home(); });
    RegisterMethod("Replay", [this] { Replay(); });
    RegisterMethod("Win", [this] { Win(); });
    RegisterMethod("Lose", [this] { Lose(); });
    RegisterMethod("ececece", [this] { ececece(); });
}

void GamePlayCtl::Serialize(engine::Fields& f) {
    f("_loadLevelGamePlay", _loadLevelGamePlay);
    f("eStartPlay", eStartPlay);
    f("_DragCtl", _DragCtl);
}

void GamePlayCtl::Awake() {
    instance = this;
    engine::Application::targetFrameRate(kFrameRate);
    // Drag input stays off until Play(true), NextLevel or Replay switches it on.
    _DragCtl->SetActive(false);
}

void GamePlayCtl::Play(bool isPlay) {
    _loadLevelGamePlay->Play(isPlay);
    if (isPlay) {
        eStartPlay.Invoke();
        ScreenController().ShowIngame();
    }
    _DragCtl->SetActive(isPlay);
}

void GamePlayCtl::NextLevel() {
    _loadLevelGamePlay->NextLevel();
    ScreenController().ShowIngame();
    _loadLevelGamePlay->Play(true);
    _DragCtl->SetActive(true);
}

void GamePlayCtl::Home() {
    _loadLevelGamePlay->NextLevel();
    // The loader's NextLevel has just asked for a running countdown, so Home follows it with a
    // request to stop.
    _loadLevelGamePlay->Play(false);
    ScreenController().ShowMenu();
    _DragCtl->SetActive(false);
}

void GamePlayCtl::Replay() {
    // This loads the stored level, so after a win it builds the level that Win has already moved
    // on to.
    _loadLevelGamePlay->NextLevel();
    ScreenController().ShowIngame();
    // The text must match the name registered in the constructor.
    Invoke("ececece", kReplayStartDelay);
    _DragCtl->SetActive(true);
}

void GamePlayCtl::ececece() { _loadLevelGamePlay->Play(true); }

void GamePlayCtl::Win() {
    _DragCtl->SetActive(false);
    const int level = Data::PersistentData::Level.Value();
    // A stored 5 becomes 6, and a stored 6 stays 6. The write comes before the end screen, so a
    // later rebuild reads the new number.
    if (level <= kLastCountedLevel) Data::PersistentData::Level.Value(level + 1);
    ScreenController().ShowEndgame();
}

void GamePlayCtl::Lose() {
    ScreenController().ShowTimeout();
    _DragCtl->SetActive(false);
}

ENGINE_REGISTER_COMPONENT(GamePlayCtl, "Game.Flow.GamePlayCtl", "game")
