// Level loading: decrypting and parsing a level text, and building the whole level from it.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "engine/core/component_registry.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/templates/object_template.h"
#include "level_fixture.h"
#include "lib/serialisation/aes_utility.h"
#include "lib/serialisation/obj_spawn_from_json.h"
#include "lib/serialisation/read_write_data_json.h"

// The fixture header defines these four component types without registering them, so a program
// that builds the level has to do it once, as here, before templates can create them by name.
ENGINE_REGISTER_COMPONENT(level_fixture::BenchBoard, "Bench.Levels.BenchBoard", "lib")
ENGINE_REGISTER_COMPONENT(level_fixture::BenchBlock, "Bench.Levels.BenchBlock", "lib")
ENGINE_REGISTER_COMPONENT(level_fixture::BenchCell, "Bench.Levels.BenchCell", "lib")
ENGINE_REGISTER_COMPONENT(level_fixture::BenchBlockCell, "Bench.Levels.BenchBlockCell", "lib")

namespace {

using Wyx::Json::ReadWriteDataJson;

// Encrypts the level on the first call and keeps the text for the whole run, so both benchmarks
// read the same bytes and neither times the encryption.
const std::string& CipherText() {
    static const std::string text = [] {
        // The key and IV have to be in place before Encrypt runs.
        Wyx::Json::AESUtility::SetKeyIV(Wyx::Json::AESUtility::DefaultKey,
                                        Wyx::Json::AESUtility::DefaultIV);
        return Wyx::Json::AESUtility::Encrypt(level_fixture::LevelText());
    }();
    return text;
}

// Times only the outer list: the cells inside each board or block record are still plain strings
// at this point and get parsed when the objects are spawned.
void BM_DecryptParse(benchmark::State& state) {
    const std::string& cipher = CipherText();
    for (auto _ : state) {
        auto list = ReadWriteDataJson::StringToJsonArray(cipher);
        // A failed read would finish early and pass for a fast one, so it ends the run.
        if (!list) throw std::runtime_error("the level text does not read");
        benchmark::DoNotOptimize(list);
    }
    state.counters["bytes"] = static_cast<double>(cipher.size());
}
BENCHMARK(BM_DecryptParse)->Unit(benchmark::kMicrosecond);

void BM_LevelLoad(benchmark::State& state) {
    const std::string& cipher = CipherText();
    engine::Engine::Reset();
    engine::Resources::SetRoot(CUPSLIDE_SOURCE_DIR "/bench/data");
    // Comes before Init, so that no template cached by an earlier benchmark stands in for one
    // under the new root.
    engine::ObjectTemplate::ClearCache();
    Wyx::Plugin::ObjSpawnFromJson::Init();
    // One template per registered component: board, block, cell and block cell.
    if (Wyx::Plugin::ObjSpawnFromJson::LObjSpawnCtls().size() != 4)
        throw std::runtime_error("the benchmark templates did not load");
    engine::LogCapture log;
    std::size_t objects = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::GameObject* level = engine::GameObject::Create("LevelCtl");
        state.ResumeTiming();

        auto list = ReadWriteDataJson::StringToJsonArray(cipher);
        if (!list) throw std::runtime_error("the level text does not read");
        // The returned list holds the top level only, 1 board + 30 blocks = 31; the containers
        // spawn their cells themselves during this call.
        objects = Wyx::Plugin::ObjSpawnFromJson::ReadObjectList(*list, level->transform()).size();

        state.PauseTiming();
        // Removed in every iteration, so the scene does not grow with the iteration count.
        engine::Object::DestroyImmediate(level);
        state.ResumeTiming();
    }
    // Once more outside the timing: the whole tree is there, board cells and block cells too.
    engine::GameObject* level = engine::GameObject::Create("LevelCtl");
    Wyx::Plugin::ObjSpawnFromJson::ReadObjectList(*ReadWriteDataJson::StringToJsonArray(cipher),
                                                  level->transform());
    const std::size_t spawned =
        level->GetComponentsInChildren<Wyx::Plugin::ObjSpawnCtl>(true).size();
    // Expects 31 top-level objects from the last timed pass and 1 + 144 + 30 + 60 = 235 in the
    // tree. The log has been capturing since before the loop, so an error in any pass counts.
    if (objects != 1 + level_fixture::kBlocks || spawned != level_fixture::kSpawnedObjects ||
        log.Count(engine::LogLevel::Error) > 0)
        throw std::runtime_error("the level did not build cleanly");
    engine::Engine::Reset();
}
BENCHMARK(BM_LevelLoad)->Unit(benchmark::kMicrosecond);

}  // namespace
