// The reading loop into a scene: a plain object list read under a level root with the shipped
// templates, as a decrypted level text is, then a few frames run (blocks bind to the board)
// and the level torn down again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/camera/screen.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "game/blocks/part_drag.h"
#include "game/board/global_data.h"
#include "game/flow/event_in_game.h"
#include "game/flow/event_ui_in_game.h"
#include "lib/serialisation/obj_spawn_from_json.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Engine::Reset();
    engine::Resources::SetRoot(std::string(CUPSLIDE_SOURCE_DIR) + "/resources");
    engine::Screen::SetResolution(1080, 1920);
    Wyx::Plugin::ObjSpawnFromJson::Init();
    GlobalData::LoadData();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::LogCapture quiet;  // what the loop skips it logs; that is not fuzzed
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::GameObject* level = engine::GameObject::Create("Level");
    for (const auto& made : Wyx::Plugin::ObjSpawnFromJson::ReadObjectListText(text, level->transform()))
        if (made)
            if (PartDrag* block = made->GetComponent<PartDrag>()) block->Init();
    for (int frame = 0; frame < 3; ++frame) engine::Engine::Step(1.0f / 60);
    engine::Object::DestroyImmediate(level);
    EventUiInGame::CleanEvent();
    EventInGame::CheckWin.Clear();
    quiet.Clear();
    return 0;
}
