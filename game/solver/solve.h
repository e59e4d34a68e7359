#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "game/solver/board_state.h"

namespace solver {

struct SolveResult {
    std::optional<std::vector<Drop>> plan;  // a shortest way to clear the board, in drops
    std::size_t statesSearched = 0;         // distinct board states met
    bool boundReached = false;              // stopped at the bound before deciding
    std::size_t bound = 0;                  // the bound used: the one asked, or lower on a
                                            // board of so many blocks that memory would not do
};

// The default bound on the states a search keeps (about 100 bytes each on a 12-block board).
constexpr std::size_t kDefaultMaxStates = 2'000'000;

// A shortest sequence of drops that clears `state`: every drop lets one block go anywhere it
// can slide to (reach_and_drop.h), and the board changes as NextState says. A* over board
// states with the number of blocks still in play as the estimate (each needs a drop of its
// own), so a plan is shortest in drops. No plan with boundReached when `maxStates` states were
// met first; no plan without it when the board cannot be cleared at all. Memory stays in
// proportion to `maxStates`. Blocks of more than 32 cells are not searched (no plan).
SolveResult Solve(const BoardState& state, std::size_t maxStates = kDefaultMaxStates);

}  // namespace solver
