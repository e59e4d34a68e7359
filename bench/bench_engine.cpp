// Frame cost of the engine itself: one Engine::Step over a scene of plain updating objects.
#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace {

class Spinner : public engine::Component {
    ENGINE_COMPONENT(Spinner)
public:
    float angle = 0;

protected:
    void Update() override { angle += 1.0f; }
};

void BM_EngineStep(benchmark::State& state) {
    engine::Engine::Reset();
    const int count = static_cast<int>(state.range(0));
    // A realistic shape: a few containers holding many leaves.
    std::vector<engine::Transform*> parents;
    for (int i = 0; i < count; ++i) {
        engine::Transform* parent = parents.empty() || i % 50 == 0 ? nullptr : parents.back();
        auto* go = engine::GameObject::Create("o", parent);
        go->AddComponent<Spinner>();
        if (i % 50 == 0) parents.push_back(go->transform());
    }
    engine::Engine::Step(1.0f / 60);  // Start calls
    for (auto _ : state) engine::Engine::Step(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * count);
    engine::Engine::Reset();
}
BENCHMARK(BM_EngineStep)->Arg(2000)->Unit(benchmark::kMicrosecond);

// Destroying a tree of that shape at once; the time per object (items per second) stays the
// same from a small level to a huge one.
void BM_SceneTeardown(benchmark::State& state) {
    engine::Engine::Reset();
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto* root = engine::GameObject::Create("Level");
        engine::Transform* parent = root->transform();
        for (int i = 1; i < count; ++i) {
            const bool container = i % 50 == 1;
            auto* go = engine::GameObject::Create("o", container ? root->transform() : parent);
            go->AddComponent<Spinner>();
            if (container) parent = go->transform();
        }
        state.ResumeTiming();
        engine::Object::DestroyImmediate(root);
    }
    state.SetItemsProcessed(state.iterations() * count);
    engine::Engine::Reset();
}
BENCHMARK(BM_SceneTeardown)->RangeMultiplier(4)->Range(2000, 32000)->Unit(benchmark::kMicrosecond);

}  // namespace
