#pragma once

#include "tools/authoring/level_command.h"
#include "tools/authoring/text_io.h"

namespace tools::authoring {

// `encrypt`: a plain object list text in, the level file text (Base64 of its cipher) out.
class EncryptCommand : public LevelCommand {
  public:
    CLI::App* Register(CLI::App& tool) override;
    int Run(ToolStreams& io) override;

  private:
    TextIo files_;
};

}  // namespace tools::authoring
