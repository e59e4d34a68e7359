// Cost of the physics queries the board makes: one small box query per block cell every held
// frame, and one ray cast per press. The collider count grows with the scene; a query's cost
// must not.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"

namespace {

constexpr int kSide = 100;  // cells per row

engine::Vector3 CellCentre(int index) {
    return {static_cast<float>(index % kSide), 0.0f, static_cast<float>(index / kSide)};
}

// `count` unit colliders on a grid in the x-z plane, one per board cell.
void LayBoard(int count) {
    engine::Engine::Reset();
    for (int i = 0; i < count; ++i) {
        auto* go = engine::GameObject::Create("cell");
        go->transform()->position(CellCentre(i));
        go->AddComponent<engine::BoxCollider>();
    }
}

// The cell the n-th query lands on: wanders over the whole board so that the queries do not
// all read the same, already cached, part of the index.
engine::Vector3 QueryCell(int n, int count) {
    return CellCentre(static_cast<int>((n * 7919LL) % count));
}

void BM_OverlapBox(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    LayBoard(count);
    const engine::Vector3 half(0.1f, 0.1f, 0.1f);
    int step = 0;
    std::size_t found = 0;
    for (auto _ : state) {
        auto hits = engine::Physics::OverlapBox(QueryCell(step++, count), half);
        found += hits.size();
        benchmark::DoNotOptimize(hits.data());
    }
    if (found != static_cast<std::size_t>(state.iterations()))
        state.SkipWithError("each query must find its own cell");
    engine::Engine::Reset();
}
BENCHMARK(BM_OverlapBox)->Arg(2000)->Arg(20000)->Unit(benchmark::kNanosecond);

void BM_Raycast(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    LayBoard(count);
    int step = 0, hitCount = 0;
    for (auto _ : state) {
        engine::Vector3 above = QueryCell(step++, count);
        above.y = 10.0f;
        engine::RaycastHit hit;
        hitCount += engine::Physics::Raycast(engine::Ray(above, engine::Vector3::down()), hit);
        benchmark::DoNotOptimize(hit);
    }
    if (hitCount != state.iterations()) state.SkipWithError("each ray must hit its cell");
    engine::Engine::Reset();
}
BENCHMARK(BM_Raycast)->Arg(2000)->Arg(20000)->Unit(benchmark::kNanosecond);

}  // namespace
