/*
 * Builds a solver board from the live scene components. The grid is read first, giving the layout
 * its cells and gates; then each block's cells are turned into offsets from the first one present.
 * The result holds copies, so searching it does not touch the scene.
 */
#include "game/solver/scene_state.h"

#include "game/blocks/part_drag.h"
#include "game/blocks/part_select.h"
#include "game/blocks/quad_drag.h"
#include "game/board/quad_map.h"

namespace solver {
namespace {

// None when the reference is empty or its cell carries no info.
std::optional<engine::Vector2Int> GridPosition(const engine::Ref<Quad>& boardCell) {
    Quad* q = boardCell.get();
    const QuadInfo* info = q ? q->quadBaseInfo() : nullptr;
    if (!info) return std::nullopt;
    return info->MapPos;
}

}  // namespace

std::optional<BoardState> ReadSceneState(const PartSelect& board,
                                         const std::vector<const PartDrag*>& blocks) {
    const QuadGrid& grid = board.QuadMatrix();
    auto layout = std::make_shared<BoardLayout>(grid.columns(), grid.rows());
    for (int x = 0; x < layout->columns; ++x)
        for (int y = 0; y < layout->rows; ++y) {
            const engine::Ref<Quad> cell = grid.At(x, y);
            QuadMap* map = cell ? cell->GetComponent<QuadMap>() : nullptr;
            // A grid position without a QuadMap stays a hole in the layout.
            if (!map) continue;
            const std::size_t i = layout->Index({x, y});
            layout->cells[i] = true;
            layout->gates[i] = map->ItemInfo().lGateOut;
        }
    BoardState state{layout, {}};
    for (const PartDrag* drag : blocks) {
        BlockState block;
        block.gone = drag->isDone();
        const auto& cells = drag->LQuadDrag();
        for (std::size_t k = 0; k < cells.size(); ++k) {
            const QuadDrag* cell = cells[k].get();
            if (!cell) continue;
            const auto at = GridPosition(cell->QuadCurrent());
            // A finished block may have cells that rest on nothing, so only a block still in play
            // stops the reading.
            if (!at && !block.gone) return std::nullopt;
            if (block.cells.empty()) block.at = at.value_or(engine::Vector2Int{});
            // A missing position falls back to the block's own, giving offset (0, 0); this happens
            // only for blocks already gone.
            block.cells.push_back(
                {at.value_or(block.at) - block.at, cell->IdInside(), cell->isRemove()});
        }
        // With no cells there are no cups to send out, and Cleared would otherwise stay false
        // because of this block.
        if (block.cells.empty()) block.gone = true;
        state.blocks.push_back(std::move(block));
    }
    return state;
}

}  // namespace solver
