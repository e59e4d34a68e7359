#pragma once

#include <optional>
#include <string>

#include "game/ui/ui_state.h"

class LevelCtl;

namespace cupslide {

// What the front end reads of the running game, as a player sees it: which screen shows and
// which level is on the board. It reads; the game decides.
//
// The level controller on screen (the first root object's that is alive and not on its way
// out), or null before the first level.
LevelCtl* LevelOnScreen();
// The level number in its object's name ("=====Level7=====" is 7); none for another name.
std::optional<int> LevelNumber(const LevelCtl& level);
// The current screen; None without a screen controller.
UI::UIState ScreenShown();
const char* ScreenName(UI::UIState state);
// One line on the game as it stands: the screen, the level, the time and cups left.
std::string DescribeGame();

}  // namespace cupslide
