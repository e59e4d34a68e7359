// Per-frame cost of a level's customers: the ten figures of the queue posed by their
// animators, all walking (every part keyed), or all breathing at idle.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/resources/resources.h"
#include "engine/templates/instantiate.h"
#include "engine/templates/object_template.h"
#include "game/customers/spawn_people.h"
#include "game/customers/stick_simple.h"

namespace {

void BM_QueueFrame(benchmark::State& state) {
    engine::Engine::Reset();
    engine::Resources::SetRoot(std::string(CUPSLIDE_SOURCE_DIR) + "/resources");
    auto counter = engine::ObjectTemplate::Load("Customers/Counter");
    auto* people = engine::Instantiate(*counter)->GetComponent<SpawnPeople>();
    const bool walking = state.range(0) == 1;
    for (const auto& figure : people->lStickCurrent())
        if (walking) figure->MoveNormal({1000, 0, 0}, std::nullopt, 1.0e6f);
    engine::Engine::Step(1.0f / 60);
    for (auto _ : state) engine::Engine::Step(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * SpawnPeople::kPeople);
    engine::Engine::Reset();
}
BENCHMARK(BM_QueueFrame)->Arg(0)->Arg(1)->ArgNames({"walking"})->Unit(benchmark::kMicrosecond);

}  // namespace
