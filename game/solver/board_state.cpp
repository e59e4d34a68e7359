/*
 * Applies the rules of moving blocks to plain board values. Reach lets the search in
 * reach::ReachFrom see the board through a HeldView, WalkTo traces a path through its result, and
 * NextState joins that check with DeliveredAt to make the following board. The input state is not
 * changed, so a caller can branch from it many times. The movement functions read state.layout
 * without a check, so it must be set.
 */
#include "game/solver/board_state.h"

#include <algorithm>

namespace solver {

// Negative sizes become 0. The lists take their size from the clamped members, which are declared
// first: 6 by -1 gives 6 columns, 0 rows and no cells.
BoardLayout::BoardLayout(int columns_, int rows_)
    : columns(std::max(columns_, 0)),
      rows(std::max(rows_, 0)),
      cells(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), false),
      gates(cells.size()) {}

bool BoardState::Cleared() const {
    // True for a board without blocks as well.
    return std::all_of(blocks.begin(), blocks.end(), [](const BlockState& b) { return b.gone; });
}

int BoardState::CupsLeft() const {
    int n = 0;
    for (const BlockState& b : blocks)
        if (!b.gone)
            for (const BlockCell& c : b.cells) n += c.delivered ? 0 : 1;
    return n;
}

// Keeps a reference to the layout, not a share in it, so the layout must outlive the view.
HeldView::HeldView(const BoardState& state, std::size_t held)
    : layout_(*state.layout), taken_(layout_.cells.size(), false) {
    for (std::size_t i = 0; i < state.blocks.size(); ++i) {
        const BlockState& b = state.blocks[i];
        // The held block's own cells stay free, or it could not move to a place that overlaps
        // where it stands.
        if (i == held || b.gone) continue;
        for (const BlockCell& c : b.cells)
            if (layout_.IsCell(b.at + c.offset)) taken_[layout_.Index(b.at + c.offset)] = true;
    }
}

std::string CellText(engine::Vector2Int p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
}

std::vector<engine::Vector2Int> Offsets(const BlockState& block) {
    std::vector<engine::Vector2Int> out;
    out.reserve(block.cells.size());
    for (const BlockCell& c : block.cells) out.push_back(c.offset);
    return out;
}

std::vector<reach::Reached> Reach(const BoardState& state, std::size_t block) {
    // at() throws std::out_of_range for a bad index.
    const BlockState& b = state.blocks.at(block);
    if (b.gone) return {};
    const auto offsets = Offsets(b);
    return reach::ReachFrom(HeldView(state, block), offsets, b.at, state.layout->columns,
                            state.layout->rows);
}

std::vector<engine::Vector2Int> WalkTo(const BoardState& state, std::size_t block,
                                       engine::Vector2Int to) {
    const auto reached = Reach(state, block);
    const auto it = std::find_if(reached.begin(), reached.end(),
                                 [&](const reach::Reached& r) { return r.at == to; });
    if (it == reached.end()) return {};
    std::vector<engine::Vector2Int> walk;
    // Follows the `from` links back to entry 0, the start. If entry 5 came from 2 and 2 from 0,
    // this collects 5, 2, 0, and the reversal below puts the start first.
    for (std::size_t i = static_cast<std::size_t>(it - reached.begin());; i = reached[i].from) {
        walk.push_back(reached[i].at);
        if (i == 0) break;
    }
    std::reverse(walk.begin(), walk.end());
    return walk;
}

unsigned DeliveredAt(const BoardState& state, std::size_t block, engine::Vector2Int to) {
    const BlockState& b = state.blocks.at(block);
    unsigned out = 0;
    // One bit per cell, so cells past the 32nd are not reported; cells 0 and 2 leaving give 1 | 4
    // = 5.
    for (std::size_t k = 0; k < b.cells.size() && k < 32; ++k) {
        const BlockCell& c = b.cells[k];
        if (!c.delivered && state.layout->OpenGate(to + c.offset, c.id)) out |= 1u << k;
    }
    return out;
}

std::optional<BoardState> NextState(const BoardState& state, const Drop& drop) {
    if (drop.block < 0 || static_cast<std::size_t>(drop.block) >= state.blocks.size())
        return std::nullopt;
    const auto b = static_cast<std::size_t>(drop.block);
    // The walk includes the starting position, so a drop where the block already stands is
    // accepted.
    if (state.blocks[b].gone || WalkTo(state, b, drop.to).empty()) return std::nullopt;
    const unsigned sent = DeliveredAt(state, b, drop.to);
    BoardState next = state;
    BlockState& moved = next.blocks[b];
    moved.at = drop.to;
    bool all = true;
    for (std::size_t k = 0; k < moved.cells.size(); ++k) {
        if (k < 32 && (sent & (1u << k))) moved.cells[k].delivered = true;
        all = all && moved.cells[k].delivered;
    }
    // Cups that left in earlier drops count too. drop.from plays no part in the result.
    moved.gone = all;
    return next;
}

}  // namespace solver
