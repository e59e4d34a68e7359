// Per-frame cost of the tween system: many move tweens advanced by one engine frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"

namespace {

constexpr int kTweens = 1000;

void BM_TweenAdvance(benchmark::State& state) {
    engine::Engine::Reset();
    const int count = kTweens;
    for (int i = 0; i < count; ++i) {
        auto* t = engine::GameObject::Create("cup")->transform();
        t->position({static_cast<float>(i), 0, 0});
        // Endless back-and-forth, so no tween finishes however long the benchmark runs.
        engine::Tween::Move(t, {static_cast<float>(i), 0, 20}, 2.0f)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    engine::Engine::Step(1.0f / 60);
    for (auto _ : state) engine::Engine::Step(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * count);
    engine::Engine::Reset();
}
BENCHMARK(BM_TweenAdvance)->Unit(benchmark::kMicrosecond);

}  // namespace
