/*
 * Reads the running game's state for the code around it: the level in the scene, its number, the
 * screen shown, and a one-line summary built from these. Nothing here changes the game.
 */
#include "app/cupslide/game_view.h"

#include <charconv>
#include <cstdio>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/flow/level_ctl.h"
#include "game/ui/ui_controller.h"

namespace cupslide {

LevelCtl* LevelOnScreen() {
    // Only the root objects themselves are looked at, not their children, and the first live level
    // wins.
    for (engine::GameObject* root : engine::Engine::scene().GetRootGameObjects())
        if (auto* level = root->GetComponent<LevelCtl>(); level && level->alive()) return level;
    return nullptr;
}

std::optional<int> LevelNumber(const LevelCtl& level) {
    const std::string& name = level.gameObject()->name();
    constexpr std::string_view head = "=====Level", tail = "=====";
    // Something must stand between head and tail, so a bare "=====Level=====" gives none.
    if (name.size() <= head.size() + tail.size() || !name.starts_with(head) ||
        !name.ends_with(tail))
        return std::nullopt;
    const char* first = name.data() + head.size();
    const char* last = name.data() + name.size() - tail.size();
    int number = 0;
    const auto [end, error] = std::from_chars(first, last, number);
    // The whole middle must be a number that fits an int: "=====Level12=====" gives 12, while
    // "=====Level12b=====" stops at the b and gives none.
    if (error != std::errc() || end != last) return std::nullopt;
    return number;
}

UI::UIState ScreenShown() {
    // Without a controller instance the answer is None, so callers need no check of their own.
    const UI::UIController* screens = UI::UIController::gInstance();
    return screens ? screens->currentState : UI::UIState::None;
}

const char* ScreenName(UI::UIState state) {
    switch (state) {
        case UI::UIState::Menu:
            return "menu";
        case UI::UIState::Ingame:
            return "in-game";
        case UI::UIState::Endgame:
            return "end";
        case UI::UIState::Timeout:
            return "time-out";
        default:
            return "none";
    }
}

std::string DescribeGame() {
    std::string line = std::string("screen ") + ScreenName(ScreenShown());
    const LevelCtl* level = LevelOnScreen();
    if (!level) return line + ", no level";
    char time[32];
    std::snprintf(time, sizeof time, "%.2f", level->TimeCd);
    line += ", level " + level->gameObject()->name() + ", " + time + " s left, cups to go";
    if (level->idAndNums().empty()) line += " none";
    // Each entry reads id:count, so 2 cups left of id 3 appear as "3:2".
    for (const auto& count : level->idAndNums())
        line += " " + std::to_string(count->id) + ":" + std::to_string(count->NumCount);
    return line;
}

}  // namespace cupslide
