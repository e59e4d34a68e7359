// Cost of tearing a level down, as the loader does before building the next one: the whole
// tree of the 40 x 40 board with its 300 blocks destroyed at once.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/resources/resources.h"
#include "game/board/global_data.h"
#include "game_level.h"
#include "lib/serialisation/obj_spawn_from_json.h"

namespace {

void BM_LevelTeardown(benchmark::State& state) {
    engine::Engine::Reset();
    engine::Resources::SetRoot(std::string(CUPSLIDE_SOURCE_DIR) + "/resources");
    Wyx::Plugin::ObjSpawnFromJson::Init();
    GlobalData::LoadData();
    constexpr int kSide = 40;
    int objects = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::GameObject* level = engine::GameObject::Create("Level");
        const auto blocks = game_level::BuildLevel(kSide, game_level::BlocksFor(kSide),
                                                   level->transform());
        if (static_cast<int>(blocks.size()) != game_level::BlocksFor(kSide)) {
            state.SkipWithError("the level did not build");
            break;
        }
        objects = engine::Engine::scene().objectCount();
        state.ResumeTiming();

        engine::Object::DestroyImmediate(level);
    }
    if (engine::Engine::scene().objectCount() != 0) state.SkipWithError("objects were left over");
    state.counters["objects"] = objects;
    engine::Engine::Reset();
}
BENCHMARK(BM_LevelTeardown)->Unit(benchmark::kMicrosecond);

}  // namespace
