// Cost of the physics queries the board makes: one small box query per block cell every held
// frame, and one ray cast per press. The collider count grows with the scene; a query's cost
// must not.
#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"

namespace {

constexpr int kSide = 100;  // board cells per row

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

// The cells a held 2x2 block covers, in the middle of the board: the queries of a held frame.
engine::Vector3 HeldBlockCell(int n, int count) {
    const int middle = (count / kSide / 2) * kSide + kSide / 2;
    const int offsets[4] = {0, 1, kSide, kSide + 1};
    return CellCentre(middle + offsets[n % 4]);
}

// A cell anywhere on the board: the queries do not keep to one, already cached, part of the
// scene. Each found collider's object is then read from memory (for its layer), which a scene
// of many objects makes slower; the index itself does the same work.
engine::Vector3 ScatteredCell(int n, int count) {
    return CellCentre(static_cast<int>((n * 7919LL) % count));
}

template <engine::Vector3 (*Where)(int, int)>
void Overlap(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    LayBoard(count);
    const engine::Vector3 half(0.1f, 0.1f, 0.1f);
    int step = 0;
    std::size_t found = 0;
    for (auto _ : state) {
        auto hits = engine::Physics::OverlapBox(Where(step++, count), half);
        found += hits.size();
        benchmark::DoNotOptimize(hits.data());
    }
    if (found != static_cast<std::size_t>(state.iterations()))
        state.SkipWithError("each query must find its own cell");
    engine::Engine::Reset();
}

template <engine::Vector3 (*Where)(int, int)>
void Raycast(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    LayBoard(count);
    int step = 0, hitCount = 0;
    for (auto _ : state) {
        engine::Vector3 above = Where(step++, count);
        above.y = 10.0f;
        engine::RaycastHit hit;
        hitCount += engine::Physics::Raycast(engine::Ray(above, engine::Vector3::down()), hit);
        benchmark::DoNotOptimize(hit);
    }
    if (hitCount != state.iterations()) state.SkipWithError("each ray must hit its cell");
    engine::Engine::Reset();
}

void BM_OverlapBox(benchmark::State& state) {
    Overlap<HeldBlockCell>(state);
}
void BM_OverlapBoxScattered(benchmark::State& state) {
    Overlap<ScatteredCell>(state);
}
void BM_Raycast(benchmark::State& state) {
    Raycast<HeldBlockCell>(state);
}
void BM_RaycastScattered(benchmark::State& state) {
    Raycast<ScatteredCell>(state);
}

BENCHMARK(BM_OverlapBox)->Arg(2000)->Arg(20000)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_OverlapBoxScattered)->Arg(2000)->Arg(20000)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_Raycast)->Arg(2000)->Arg(20000)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_RaycastScattered)->Arg(2000)->Arg(20000)->Unit(benchmark::kNanosecond);

}  // namespace
