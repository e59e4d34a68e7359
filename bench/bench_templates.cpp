#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/component_registry.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/serialize/fields.h"
#include "engine/templates/instantiate.h"
#include "engine/templates/object_template.h"

namespace {

// A component with the kinds of fields game components carry: numbers, a vector, a text and a
// reference into its own template.
class BenchCell : public engine::Component {
    ENGINE_COMPONENT(BenchCell)
  public:
    int id = 0;
    float size = 1;
    engine::Vector3 offset;
    std::string label;
    engine::Ref<engine::GameObject> root;
    void Serialize(engine::Fields& f) override {
        f("id", id);
        f("size", size);
        f("offset", offset);
        f("label", label);
        f("root", root);
    }
};

}  // namespace

ENGINE_REGISTER_COMPONENT(BenchCell, "bench.BenchCell", "bench")

namespace {

// A root with 19 children, one component each besides the Transform: 20 objects in all.
std::string TwentyObjectTemplate() {
    std::string text =
        R"({"name": "Block", "components": [{"type": "BenchCell", "fields": {"id": 0}}], "children": [)";
    for (int i = 1; i < 20; ++i) {
        if (i > 1) text += ",";
        text += R"({"name": "Cell)" + std::to_string(i) + R"(", "position": [)" +
                std::to_string(i) +
                R"(, 0, 0], "components": [{"type": "BenchCell", "fields": {"id": )" +
                std::to_string(i) + R"(, "label": "cell", "offset": [0, 1, 0], "root": "@.."}}]})";
    }
    return text + "]}";
}

void BM_Instantiate(benchmark::State& state) {
    engine::Engine::Reset();
    auto tpl = engine::ObjectTemplate::FromText(TwentyObjectTemplate(), "Block.json");
    if (!tpl) {
        state.SkipWithError("template did not load");
        return;
    }
    int made = 0;
    for (auto _ : state) {
        engine::GameObject* copy = engine::Instantiate(*tpl);
        benchmark::DoNotOptimize(copy);
        state.PauseTiming();
        if (++made == 200) {  // keep the scene small so the figure is the copy alone
            engine::Engine::Reset();
            made = 0;
        }
        state.ResumeTiming();
    }
    engine::Engine::Reset();
}
BENCHMARK(BM_Instantiate);

}  // namespace
