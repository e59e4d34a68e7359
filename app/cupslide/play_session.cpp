/*
 * Keeps one level in play: each frame it looks for the rebuild key, then for a cleared level and
 * the input that moves on, and otherwise refreshes the heading. Every build goes through Rebuild,
 * which resets the cleared flag first.
 */
#include "app/cupslide/play_session.h"

#include "app/cupslide/level_heading.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "game/levels/level_data_load.h"

namespace cupslide {

bool PlaySession::Begin(int level) {
    return Rebuild(level);
}

bool PlaySession::Rebuild(int level) {
    clearedSeen_ = false;
    const bool built = builder_.Build(level);
    ShowLevelHeading(builder_);
    return built;
}

bool PlaySession::AfterFrame() {
    using engine::Input;
    using engine::KeyCode;
    // The comma drops the build's own result: true here says that a rebuild was made, not that it
    // succeeded.
    if (Input::GetKeyDown(KeyCode::R)) return Rebuild(builder_.level()), true;
    if (builder_.tally().cleared()) {
        // The tap that counts comes after the drop that cleared the level.
        const bool next =
            clearedSeen_ && (Input::GetMouseButtonDown(0) || Input::GetKeyDown(KeyCode::N) ||
                             Input::GetKeyDown(KeyCode::Return));
        if (!clearedSeen_)
            engine::Debug::Log("cupslide: level " + std::to_string(builder_.level()) + " cleared");
        clearedSeen_ = true;
        if (next) {
            // With 20 levels, 19 leads to 20 and 20 back to 1.
            const int last = LevelDataLoad::MaxLevel();
            return Rebuild(builder_.level() >= last ? 1 : builder_.level() + 1), true;
        }
    }
    ShowLevelHeading(builder_);
    return false;
}

}  // namespace cupslide
