// What a player waits on between two levels, and what a stored value costs: a tap on next
// (or retry) rebuilds the stored level from its file — the old level goes at the end of the
// frame, the new level controller starts in the next — and a win reads and writes "Level".
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/start_up_hooks.h"
#include "engine/prefs/player_prefs.h"
#include "engine/resources/resources.h"
#include "engine/templates/scene_loader.h"
#include "game/data/persistent_data.h"
#include "game/flow/game_play_ctl.h"
#include "game/flow/level_ctl.h"
#include "game/flow/load_level_game_play.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A store file of this run's own, removed afterwards.
class ScratchStore {
  public:
    ScratchStore()
        : file_(std::filesystem::temp_directory_path() /
                ("cupslide-bench-" + std::to_string(getpid()) + ".sqlite")) {
        engine::PlayerPrefs::Open(file_);
    }
    ~ScratchStore() {
        engine::PlayerPrefs::Close();
        std::filesystem::remove(file_);
    }

  private:
    std::filesystem::path file_;
};

// The shipped game scene, started on the stored level.
bool StartGameScene() {
    engine::Engine::Reset();
    engine::Resources::SetRoot(std::string(CUPSLIDE_SOURCE_DIR) + "/resources");
    engine::RunStartUpHooks();
    if (!engine::SceneLoader::Load("Scenes/Game")) return false;
    engine::Engine::Step(kFrame);
    engine::Engine::Step(kFrame);
    return GamePlayCtl::instance && LevelCtl::instance;
}

void BM_ReplayShippedLevel(benchmark::State& state) {
    ScratchStore store;
    Data::PersistentData::Init();
    Data::PersistentData::Level.Value(static_cast<int>(state.range(0)));
    if (!StartGameScene()) {
        state.SkipWithError("the game scene did not start");
        return;
    }
    for (auto _ : state) {
        GamePlayCtl::instance->Replay();
        engine::Engine::Step(kFrame);  // the old level goes at the end of this frame
        engine::Engine::Step(kFrame);  // the new level controller starts
    }
    state.counters["blocks"] = static_cast<double>(LevelCtl::instance->lPartDrag().size());
    state.counters["objects"] = engine::Engine::scene().objectCount();
    engine::Engine::Reset();
}
BENCHMARK(BM_ReplayShippedLevel)->Arg(1)->Arg(5)->Unit(benchmark::kMicrosecond);

void BM_StoredLevelRead(benchmark::State& state) {
    ScratchStore store;
    Data::PersistentData::Init();
    Data::PersistentData::Level.Value(4);
    int sum = 0;
    for (auto _ : state) sum += Data::PersistentData::Level.Value();
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_StoredLevelRead)->Unit(benchmark::kMicrosecond);

// Every write is on disk when it returns.
void BM_StoredLevelWrite(benchmark::State& state) {
    ScratchStore store;
    Data::PersistentData::Init();
    int level = 0;
    for (auto _ : state) Data::PersistentData::Level.Value(++level % 7);
}
BENCHMARK(BM_StoredLevelWrite)->Unit(benchmark::kMicrosecond);

}  // namespace
