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
#include "game/blocks/part_drag.h"
#include "game/blocks/part_drag_info.h"
#include "game/blocks/part_select_info.h"
#include "game/board/global_data.h"
#include "game/board/quad_map_info.h"
#include "lib/serialisation/obj_spawn_from_json.h"
#include "lib/serialisation/record_json.h"

namespace {

using Json = nlohmann::ordered_json;

Json Entry(const Json& record) {
    return Json::array({{{"Info0", record}}});
}

Json Board(int side) {
    auto cells = Json::array();
    for (int x = 0; x < side; ++x)
        for (int y = 0; y < side; ++y) {
            QuadMapInfo cell;
            cell.nameId = "QuadMap";
            cell.Position = {static_cast<float>(x), 0.0f, static_cast<float>(y)};
            cell.MapPos = {x, y};
            cells.push_back(Entry(Wyx::Json::RecordToJson(cell)));
        }
    PartSelectInfo board;
    board.nameId = "PartSelect";
    board.sAllQuadInfo = cells.dump();
    board.MapSize = {side, side};
    board.Spacing = 1.0f;
    return Entry(Wyx::Json::RecordToJson(board));
}

// A block standing with its first cell on (x, y); `shape` lists its cells relative to that.
Json Block(int x, int y, const std::vector<engine::Vector2Int>& shape, int id) {
    auto cells = Json::array();
    PartDragInfo block;
    for (const auto& s : shape) {
        QuadDragInfo cell;
        cell.nameId = "QuadDrag";
        cell.Position = {static_cast<float>(s.x), 0.0f, static_cast<float>(s.y)};
        cell.MapPos = s;
        cell.IdInside = id;
        cells.push_back(Entry(Wyx::Json::RecordToJson(cell)));
        block.LQuadDragInfos.push_back(cell);
    }
    block.nameId = "PartDrag";
    block.Position = {static_cast<float>(x), 0.0f, static_cast<float>(y)};
    block.sAllQuadInfo = cells.dump();
    block.MapSize = {2, 2};
    block.Spacing = 1.0f;
    return Entry(Wyx::Json::RecordToJson(block));
}

// A side x side board; a 2 x 2 block at the left of an empty corridor along rows 0 and 1, and
// `blocks` - 1 two-cell blocks packed into the rows above.
std::vector<PartDrag*> BuildLevel(int side, int blocks, engine::Transform* level) {
    auto list = Json::array({Board(side)});
    list.push_back(Block(0, 0, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, 0));
    int placed = 1;
    for (int y = 3; y < side && placed < blocks; ++y)
        for (int x = 0; x + 1 < side && placed < blocks; x += 2, ++placed)
            list.push_back(Block(x, y, {{0, 0}, {1, 0}}, placed % 6));
    std::vector<PartDrag*> made;
    for (auto* ctl : Wyx::Plugin::ObjSpawnFromJson::ReadObjectList(list, level))
        if (auto* block = ctl->GetComponent<PartDrag>()) made.push_back(block);
    return made;
}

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

int BlocksFor(int side) {
    return side <= 12 ? 30 : 300;
}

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
