// Cost of one frame while a block is held and the pointer moves: the drag controller's ray-free
// hold step, the sliding rule's board-cell probes and neighbour look-ups, on boards of two sizes.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/camera/screen.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/resources/resources.h"
#include "engine/templates/instantiate.h"
#include "engine/templates/object_template.h"
#include "game_level.h"
#include "game/blocks/part_drag.h"
#include "game/board/global_data.h"
#include "lib/serialisation/obj_spawn_from_json.h"

namespace {

using game_level::BlocksFor;
using game_level::BuildLevel;

// A level of `side` x `side` with its blocks, a camera looking down and the drag controller,
// with the 2 x 2 block held and carried into the corridor.
struct HeldLevel {
    std::vector<PartDrag*> blocks;
    engine::Camera* camera = nullptr;

    bool Build(int side, int blockCount) {
        engine::Engine::Reset();
        engine::Resources::SetRoot(std::string(CUPSLIDE_SOURCE_DIR) + "/resources");
        engine::Screen::SetResolution(1080, 1920);
        Wyx::Plugin::ObjSpawnFromJson::Init();
        GlobalData::LoadData();
        auto* level = engine::GameObject::Create("Level")->transform();
        blocks = BuildLevel(side, blockCount, level);
        if (static_cast<int>(blocks.size()) != blockCount) return false;
        for (PartDrag* block : blocks) block->Init();

        auto* cam = engine::GameObject::Create("Main Camera");
        cam->transform()->position({side * 0.5f, side * 1.2f, side * 0.5f});
        cam->transform()->eulerAngles({90.0f, 0.0f, 0.0f});
        camera = cam->AddComponent<engine::Camera>();
        auto dragTemplate = engine::ObjectTemplate::FromText(
            R"({"name": "Drag", "components": [{"type": "DragCtl", "fields": {"_dragLayer": 256}}]})",
            "drag controller");
        engine::Instantiate(*dragTemplate);
        engine::Engine::Step(1.0f / 60);

        auto p = Screen(0.0f);
        engine::Input::FeedPointerDown(p.x, p.y);
        engine::Engine::Step(1.0f / 60);
        for (float x = 0.25f; x <= 3.0f; x += 0.25f) MovePointer(x);
        return true;
    }
    engine::Vector3 Screen(float x) const { return camera->WorldToScreenPoint({x, 0.0f, 0.0f}); }
    void MovePointer(float x) const {
        const auto p = Screen(x);
        engine::Input::FeedPointerMove(p.x, p.y);
        engine::Engine::Step(1.0f / 60);
    }
    bool Following() const {
        const float x = blocks[0]->transform()->position().x;
        return x > 2.9f && x < 3.4f;
    }
};

// One whole frame of the game while the block is held and the pointer moves on.
void BM_DragFrame(benchmark::State& state) {
    HeldLevel level;
    const int side = static_cast<int>(state.range(0));
    if (!level.Build(side, BlocksFor(side))) {
        state.SkipWithError("the level did not build");
        return;
    }
    bool right = true;
    for (auto _ : state) {
        level.MovePointer(right ? 3.3f : 3.0f);
        right = !right;
    }
    if (!level.Following()) state.SkipWithError("the held block did not follow the pointer");
    state.counters["objects"] = engine::Engine::scene().objectCount();
    engine::Engine::Reset();
}
BENCHMARK(BM_DragFrame)->Arg(12)->Arg(40)->Unit(benchmark::kMicrosecond);

// The held block's own share of such a frame: the sliding rule (a board-cell probe per cell and
// the neighbour look-ups) and the move it allows.
void BM_SlidingRule(benchmark::State& state) {
    HeldLevel level;
    const int side = static_cast<int>(state.range(0));
    if (!level.Build(side, BlocksFor(side))) {
        state.SkipWithError("the level did not build");
        return;
    }
    engine::Transform* held = level.blocks[0]->transform();
    bool right = true;
    for (auto _ : state) {
        const engine::Vector3 to{right ? 3.3f : 3.0f, 0.0f, 0.0f};
        const engine::Vector3 dir{right ? 30.0f : -30.0f, 0.0f, 0.0f};
        held->position(level.blocks[0]->VectorMustMove(to, dir));
        right = !right;
    }
    if (!level.Following()) state.SkipWithError("the held block did not follow");
    engine::Engine::Reset();
}
BENCHMARK(BM_SlidingRule)->Arg(12)->Arg(40)->Unit(benchmark::kMicrosecond);

}  // namespace
