#pragma once

#include "tools/authoring/level_command.h"
#include "tools/authoring/text_io.h"

namespace tools::authoring {

// `decrypt`: a level text in, its plain object list text out.
class DecryptCommand : public LevelCommand {
  public:
    CLI::App* Register(CLI::App& tool) override;
    int Run(ToolStreams& io) override;

  private:
    TextIo files_;
};

}  // namespace tools::authoring
