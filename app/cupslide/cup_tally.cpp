/*
 * Counts cups per content id when a level starts, then lets the in-game events take them off
 * again.
 */
#include "app/cupslide/cup_tally.h"

#include "game/blocks/part_drag.h"
#include "game/flow/event_ui_in_game.h"

namespace cupslide {

void CupTally::Start(const std::vector<PartDrag*>& blocks) {
    EventUiInGame::CleanEvent();
    remaining_.clear();
    total_ = 0;
    delivered_ = 0;
    for (const PartDrag* block : blocks)
        for (const QuadDragInfo& cell : block->ItemInfo().LQuadDragInfos) {
            ++remaining_[cell.IdInside];
            ++total_;
        }
    // Runs after the counting, so each id registers once. The handlers hold this, so the tally
    // must stay in place while they are registered.
    for (const auto& [id, count] : remaining_)
        EventUiInGame::RegisterEvent(id, [this, id = id](int n) { Delivered(id, n); });
}

void CupTally::Delivered(int id, int count) {
    int& left = remaining_[id];
    // With 2 left, a count of 3 takes only 2, so delivered_ cannot pass total_.
    const int taken = count < left ? count : left;
    left -= taken;
    delivered_ += taken;
}

}  // namespace cupslide
