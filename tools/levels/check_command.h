#pragma once

#include <string>
#include <vector>

#include "tools/authoring/level_command.h"

namespace tools::levels {

// `check FILE...`: one line `FILE: problem` for everything wrong with each level (level
// texts, object lists or sources); exit status 1 when there is any.
class CheckCommand : public authoring::LevelCommand {
  public:
    CLI::App* Register(CLI::App& tool) override;
    int Run(authoring::ToolStreams& io) override;

  private:
    std::vector<std::string> files_;
};

}  // namespace tools::levels
