/*
 * Finds the heading objects by path on each call and writes the tally's present state into them,
 * so nothing is kept between calls and it can run every frame.
 */
#include "app/cupslide/level_heading.h"

#include <string>

#include "app/cupslide/level_builder.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/text.h"

namespace cupslide {
namespace {

void SetText(const char* path, const std::string& text) {
    if (engine::GameObject* go = engine::Engine::scene().Find(path))
        if (auto* label = go->GetComponent<engine::Text>()) label->text = text;
}

}  // namespace

void ShowLevelHeading(const LevelBuilder& level) {
    const CupTally& tally = level.tally();
    SetText("Canvas/Heading/Level", "Level " + std::to_string(level.level()));
    const int left = tally.left();
    // cleared() is asked first, so a finished level never reads as a number; 1 left gives "1 cup
    // to go", 3 left "3 cups to go".
    SetText("Canvas/Heading/Cups", tally.cleared() ? "All cups out!"
                                   : left == 1     ? "1 cup to go"
                                                   : std::to_string(left) + " cups to go");
    if (engine::GameObject* banner = engine::Engine::scene().Find("Canvas/Cleared"))
        if (banner->activeSelf() != tally.cleared()) banner->SetActive(tally.cleared());
}

}  // namespace cupslide
