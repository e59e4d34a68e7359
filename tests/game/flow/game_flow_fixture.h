#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "blocks/board_fixture.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/prefs/player_prefs.h"
#include "engine/resources/resources.h"
#include "engine/scratch_folder.h"
#include "engine/templates/scene_loader.h"
#include "game/data/persistent_data.h"
#include "game/flow/event_in_game.h"
#include "game/flow/event_ui_in_game.h"
#include "game/flow/game_play_ctl.h"
#include "game/flow/level_ctl.h"
#include "game/flow/load_level_game_play.h"
#include "game/levels/level_data_load.h"
#include "lib/serialisation/aes_utility.h"
#include "ui/screens_fixture.h"

// The level records the board tests write, reached from here.
struct LevelRecords : BoardFixture {
    using BoardFixture::BlockEntry;
    using BoardFixture::BoardEntry;
    using BoardFixture::Rectangle;
};
// The screens as the screen tests build them.
struct ScreenScene : ScreensFixture {
    using ScreensFixture::SceneText;
};

// The game scene's flow objects — "GamePlay", "LoadLevel" with the shipped level controller
// template, a "Drag" object and the four screens — over level texts each test writes, and a
// profile in a fresh store. Frames are 1/60 s unless a test steps otherwise.
class GameFlowFixture : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        engine::Engine::Reset();
        engine::PlayerPrefs::Open(scratch_ / "prefs.sqlite");
        Data::PersistentData::Init();
        engine::Resources::SetRoot(std::string(CUPSLIDE_SOURCE_DIR) + "/resources");
        Wyx::Plugin::ObjSpawnFromJson::Init();
        GlobalData::LoadData();
        lib::tuvo::Tool::Tools::DelayButtons.clear();
        ClearHubs();
    }
    void TearDown() override {
        engine::Engine::Reset();
        ClearHubs();
        lib::tuvo::Tool::Tools::DelayButtons.clear();
        engine::PlayerPrefs::Close();
    }
    static void ClearHubs() {
        EventUiInGame::CleanEvent();
        EventUiInGame::cdTimeInGame.Clear();
        EventInGame::CheckWin.Clear();
    }

    // --- levels ---
    // A 4 x 2 board without gates and blocks whose cells carry the given content ids.
    static nlohmann::ordered_json LevelWithBlocks(
        const std::vector<std::vector<BlockCell>>& blocks) {
        return LevelOf({4, 2}, LevelRecords::Rectangle(4, 2), blocks);
    }
    // A level of the given board cells (with their gates) and blocks.
    static nlohmann::ordered_json LevelOf(engine::Vector2Int size, const std::vector<BoardCell>& board,
                                          const std::vector<std::vector<BlockCell>>& blocks) {
        auto list = nlohmann::ordered_json::array({LevelRecords::BoardEntry(size, board)});
        for (const auto& cells : blocks) list.push_back(LevelRecords::BlockEntry(cells));
        return list;
    }
    // Writes the level texts (encrypted as the game ships them) and loads them as the game's
    // level list.
    void UseLevels(const std::vector<std::pair<int, std::string>>& texts) {
        for (const auto& [number, text] : texts)
            scratch_.Write("levels/Data/" + std::to_string(number) + ".txt", text);
        const auto root = engine::Resources::Root();
        engine::Resources::SetRoot(scratch_ / "levels");
        LevelDataLoad::LoadData();
        engine::Resources::SetRoot(root);
    }
    static std::string Encrypted(const nlohmann::ordered_json& objectList) {
        return Wyx::Json::AESUtility::Encrypt(objectList.dump());
    }
    // Levels 1 to `count`, each with one block of one cup (content id = level number % 3).
    void UseSimpleLevels(int count) {
        std::vector<std::pair<int, std::string>> texts;
        for (int n = 1; n <= count; ++n)
            texts.emplace_back(n, Encrypted(LevelWithBlocks({{{0, 0, n % 3}}})));
        UseLevels(texts);
    }

    // --- the scene ---
    // The object the gameplay controller switches on and off: a plain one, or the real drag
    // controller with a camera looking straight down on the board at (x, 0, z).
    static constexpr const char* kPlainDrag = R"({"name": "Drag"})";
    static std::string PointerDrag(float x, float z) {
        return R"({"name": "Main Camera", "position": [)" + std::to_string(x) + ", 14, " +
               std::to_string(z) + R"(], "rotation": [90, 0, 0], "components": [{"type": "Camera"}]},
            {"name": "Drag", "components": [{"type": "DragCtl", "fields": {"_dragLayer": 256}}]})";
    }

    // Loads the flow scene; nothing has started yet (the first frame starts it).
    void LoadScene(const std::string& extraLoaderChildren = "",
                   const std::string& drag = kPlainDrag) {
        const std::string text = R"({"objects": [
            )" + drag + R"(,
            {"name": "GamePlay", "components": [{"type": "GamePlayCtl", "fields": {
                "_loadLevelGamePlay": "@/LoadLevel", "_DragCtl": "@/Drag"}}]},
            {"name": "LoadLevel", "components": [{"type": "LoadLevelGamePlay", "fields": {
                "_levelCtlTemplate": "Prefabs/LevelCtl",
                "eWin": [{"target": "@/GamePlay", "method": "GamePlayCtl.Win"}],
                "eLose": [{"target": "@/GamePlay", "method": "GamePlayCtl.Lose"}]}}],
             "children": [)" + extraLoaderChildren + R"(]},
            )" + ScreenScene::SceneText() + "]}";
        ASSERT_TRUE(engine::SceneLoader::LoadText(text, "flow scene"));
    }
    // Loads the scene and runs its first frames: the first level stands behind the menu.
    void StartScene() {
        LoadScene();
        Frames(2);
    }

    static void Frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) engine::Engine::Step(dt);
    }
    // Runs frames until `seconds` of game time have passed.
    static void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

    // --- reading the scene ---
    static GamePlayCtl& gamePlay() {
        return *engine::Engine::scene().Find("GamePlay")->GetComponent<GamePlayCtl>();
    }
    static LoadLevelGamePlay& loader() {
        return *engine::Engine::scene().Find("LoadLevel")->GetComponent<LoadLevelGamePlay>();
    }
    static LevelCtl& level() { return *loader().levelCurrent(); }
    static bool dragOn() { return engine::Engine::scene().Find("Drag")->activeSelf(); }
    static UI::UIState screen() { return UI::UIController::gInstance()->currentState; }
    static int storedLevel() { return Data::PersistentData::Level.Value(); }
    // The live level controllers, in scene order.
    static std::vector<LevelCtl*> levelControllers() {
        std::vector<LevelCtl*> found;
        for (auto* root : engine::Engine::scene().GetRootGameObjects())
            if (auto* ctl = root->GetComponent<LevelCtl>(); ctl && ctl->alive()) found.push_back(ctl);
        return found;
    }
  public:
    // Calls a method the way the scene's buttons and event lists do.
    static void Call(const char* method, engine::MethodArg arg = {}) {
        ASSERT_TRUE(gamePlay().CallMethod(method, arg)) << method;
    }
    static void PressKeys(std::initializer_list<engine::KeyCode> keys) {
        for (auto key : keys) engine::Input::FeedKeyDown(key);
        engine::Engine::Step(kFrame);
        for (auto key : keys) engine::Input::FeedKeyUp(key);
    }

  protected:
    // Error lines that read exactly `line` ("Win", "Lose").
    int Logged(const std::string& line) const {
        int n = 0;
        for (const auto& e : log_.entries())
            n += e.level == engine::LogLevel::Error && e.message == line;
        return n;
    }

    ScratchFolder scratch_;
    engine::LogCapture log_;
};
