#pragma once

#include <string>

#include "tools/authoring/level_command.h"

namespace tools::levels {

// `source FILE`: a level text (or object list) written as a level source, to edit by hand and
// build again.
class SourceCommand : public authoring::LevelCommand {
  public:
    CLI::App* Register(CLI::App& tool) override;
    int Run(authoring::ToolStreams& io) override;

  private:
    std::string file_;
};

}  // namespace tools::levels
