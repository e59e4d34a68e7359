#pragma once

#include "tools/levels/level_command.h"
#include "tools/levels/text_io.h"

namespace tools::levels {

// `decrypt`: a level text in, its plain object list text out.
class DecryptCommand : public LevelCommand {
  public:
    CLI::App* Register(CLI::App& tool) override;
    int Run(ToolStreams& io) override;

  private:
    TextIo files_;
};

}  // namespace tools::levels
