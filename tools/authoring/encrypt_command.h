#pragma once

#include "tools/levels/level_command.h"
#include "tools/levels/text_io.h"

namespace tools::levels {

// `encrypt`: a plain object list text in, the level file text (Base64 of its cipher) out.
class EncryptCommand : public LevelCommand {
  public:
    CLI::App* Register(CLI::App& tool) override;
    int Run(ToolStreams& io) override;

  private:
    TextIo files_;
};

}  // namespace tools::levels
