#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/camera/screen.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/transform.h"
#include "engine/resources/resources.h"
#include "engine/templates/instantiate.h"
#include "engine/templates/object_template.h"
#include "game/blocks/part_drag.h"
#include "game/blocks/part_select.h"
#include "game/blocks/quad_drag.h"
#include "game/board/global_data.h"
#include "game/board/quad_map.h"
#include "game/flow/event_in_game.h"
#include "game/flow/event_ui_in_game.h"
#include "lib/serialisation/obj_spawn_from_json.h"
#include "lib/serialisation/record_json.h"

// One cell of a block in a test level: grid position on the board and content id.
struct BlockCell {
    int x;
    int y;
    int id;
};

// A board cell with its gates.
struct BoardCell {
    int x;
    int y;
    std::vector<GateOut> gates;
};

// Levels built from records with the game's own templates, a camera looking down on the board
// and the drag controller, driven by pointer input frame by frame.
class BoardFixture : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        engine::Engine::Reset();
        engine::Resources::SetRoot(std::string(CUPSLIDE_SOURCE_DIR) + "/resources");
        engine::Screen::SetResolution(1080, 1920);
        Wyx::Plugin::ObjSpawnFromJson::Init();
        GlobalData::LoadData();
        EventUiInGame::CleanEvent();
        EventInGame::CheckWin.Clear();
        level_ = engine::GameObject::Create("Level")->transform();
    }
    void TearDown() override {
        EventUiInGame::CleanEvent();
        EventInGame::CheckWin.Clear();
        engine::Engine::Reset();
    }

    // --- records ---
    static nlohmann::ordered_json Entry(const nlohmann::ordered_json& record) {
        return nlohmann::ordered_json::array({{{"Info0", record}}});
    }

    static nlohmann::ordered_json BoardEntry(engine::Vector2Int mapSize,
                                             const std::vector<BoardCell>& cells) {
        auto list = nlohmann::ordered_json::array();
        for (const auto& c : cells) {
            QuadMapInfo cell;
            cell.nameId = "QuadMap";
            cell.Position = {static_cast<float>(c.x), 0.0f, static_cast<float>(c.y)};
            cell.MapPos = {c.x, c.y};
            cell.lGateOut = c.gates;
            list.push_back(Entry(Wyx::Json::RecordToJson(cell)));
        }
        PartSelectInfo board;
        board.nameId = "PartSelect";
        board.sAllQuadInfo = list.dump();
        board.MapSize = mapSize;
        board.Spacing = 1.0f;
        return Entry(Wyx::Json::RecordToJson(board));
    }

    // Every position of a w x h rectangle, column by column, without gates.
    static std::vector<BoardCell> Rectangle(int w, int h) {
        std::vector<BoardCell> cells;
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y) cells.push_back({x, y, {}});
        return cells;
    }

    // A block whose first cell stands on board position cells[0]; the block's own grid starts
    // at the lowest column and row it covers.
    static nlohmann::ordered_json BlockEntry(const std::vector<BlockCell>& cells) {
        int minX = cells[0].x, minY = cells[0].y, maxX = minX, maxY = minY;
        for (const auto& c : cells) {
            minX = std::min(minX, c.x), minY = std::min(minY, c.y);
            maxX = std::max(maxX, c.x), maxY = std::max(maxY, c.y);
        }
        auto list = nlohmann::ordered_json::array();
        PartDragInfo block;
        for (const auto& c : cells) {
            QuadDragInfo cell;
            cell.nameId = "QuadDrag";
            cell.Position = {static_cast<float>(c.x - cells[0].x), 0.0f,
                             static_cast<float>(c.y - cells[0].y)};
            cell.MapPos = {c.x - minX, c.y - minY};
            cell.IdInside = c.id;
            list.push_back(Entry(Wyx::Json::RecordToJson(cell)));
            QuadDragInfo content;
            content.IdInside = c.id;
            block.LQuadDragInfos.push_back(content);
        }
        block.nameId = "PartDrag";
        block.Position = {static_cast<float>(cells[0].x), 0.0f, static_cast<float>(cells[0].y)};
        block.sAllQuadInfo = list.dump();
        block.MapSize = {maxX - minX + 1, maxY - minY + 1};
        block.Spacing = 1.0f;
        return Entry(Wyx::Json::RecordToJson(block));
    }

    // --- building ---
    PartSelect* BuildBoard(engine::Vector2Int mapSize, const std::vector<BoardCell>& cells) {
        auto made = Wyx::Plugin::ObjSpawnFromJson::ReadObjectList(
            nlohmann::ordered_json::array({BoardEntry(mapSize, cells)}), level_);
        return made.empty() ? nullptr : made[0]->GetComponent<PartSelect>();
    }
    PartDrag* BuildBlock(const std::vector<BlockCell>& cells) {
        auto made = Wyx::Plugin::ObjSpawnFromJson::ReadObjectList(
            nlohmann::ordered_json::array({BlockEntry(cells)}), level_);
        if (made.empty()) return nullptr;
        auto* block = made[0]->GetComponent<PartDrag>();
        blocks_.push_back(block);
        return block;
    }
    // The level controller's step 0.2 s after start: every block binds to the board.
    void InitBlocks() {
        for (PartDrag* block : blocks_) block->Init();
    }

    // A camera above the board looking straight down, screen-up along +z, and the drag
    // controller reading the pointer through it.
    void AddCameraAndDrag(engine::Vector3 over = {1.5f, 0.0f, 1.5f}) {
        auto* cam = engine::GameObject::Create("Main Camera");
        cam->transform()->position({over.x, 14.0f, over.z});
        cam->transform()->eulerAngles({90.0f, 0.0f, 0.0f});
        camera_ = cam->AddComponent<engine::Camera>();
        auto dragTemplate = engine::ObjectTemplate::FromText(
            R"({"name": "Drag", "components": [{"type": "DragCtl", "fields": {"_dragLayer": 256}}]})",
            "drag controller");
        engine::Instantiate(*dragTemplate);
        engine::Engine::Step(kFrame);
    }

    // --- pointer ---
    engine::Vector3 Screen(engine::Vector3 world) const {
        return camera_->WorldToScreenPoint(world);
    }
    // The pointer over a world point of the plane the blocks are dragged in (y = 0); a press
    // ray through it meets the top of the block cell standing there.
    void Down(float x, float z) {
        const auto p = Screen({x, 0.0f, z});
        engine::Input::FeedPointerDown(p.x, p.y);
        engine::Engine::Step(kFrame);
    }
    void MoveTo(float x, float z) {
        const auto p = Screen({x, 0.0f, z});
        engine::Input::FeedPointerMove(p.x, p.y);
        engine::Engine::Step(kFrame);
    }
    void Up(float x, float z) {
        const auto p = Screen({x, 0.0f, z});
        engine::Input::FeedPointerUp(p.x, p.y);
        engine::Engine::Step(kFrame);
    }
    // Press at `from`, move there in `steps` frames, release.
    void Drag(engine::Vector3 from, engine::Vector3 to, int steps = 10) {
        Down(from.x, from.z);
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / steps;
            MoveTo(from.x + (to.x - from.x) * t, from.z + (to.z - from.z) * t);
        }
        Up(to.x, to.z);
    }

    // --- reading the board ---
    static engine::Vector3 Pos(const engine::Component* c) { return c->transform()->position(); }
    Quad* BoardQuad(PartSelect* board, int x, int y) const {
        return board->QuadMatrix().At(x, y).get();
    }
    bool BoardEmpty(PartSelect* board, int x, int y) const {
        return BoardQuad(board, x, y)->quadBase()->IsEmpty();
    }

    engine::Transform* level_ = nullptr;
    engine::Camera* camera_ = nullptr;
    std::vector<PartDrag*> blocks_;
};
