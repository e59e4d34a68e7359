#pragma once

#include <cstddef>
#include <string>

#include "game/solver/solve.h"
#include "tools/authoring/level_command.h"

namespace tools::levels {

// `solve FILE`: the shortest plan of drops that clears the level (block, from, to), its
// length and the states searched; or that there is none, or none within the bound of states.
// Exit status 1 without a plan. With --script, the plan as the game's pointer script instead
// (`cupslide --script`): each drop a press on the block's first cell, a walk a fifth of a cell
// per frame, a release.
class SolveCommand : public authoring::LevelCommand {
  public:
    CLI::App* Register(CLI::App& tool) override;
    int Run(authoring::ToolStreams& io) override;

  private:
    std::string file_;
    std::size_t maxStates_ = solver::kDefaultMaxStates;
    bool script_ = false;
};

}  // namespace tools::levels
