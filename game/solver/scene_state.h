#pragma once

#include <optional>
#include <vector>

#include "game/solver/board_state.h"

class PartDrag;
class PartSelect;

namespace solver {

// The board as it stands in the scene, read from the game's components: the board's cells and
// their gates, and every block with the board cells its cells rest on. A block that is done is
// gone; blocks keep the order given. None when a block still in play has a cell over no board
// cell (it is not in play yet).
std::optional<BoardState> ReadSceneState(const PartSelect& board,
                                         const std::vector<const PartDrag*>& blocks);

}  // namespace solver
