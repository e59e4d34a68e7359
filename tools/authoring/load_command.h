#pragma once

#include <string>
#include <vector>

#include "tools/authoring/level_command.h"
#include "tools/authoring/text_io.h"

namespace tools::authoring {

// `load`: loads level N through CreateMapCtl onto the editing root (the author's saved file,
// or the default objects when there is none) and writes the root's objects as a plain object
// list text. Exit status 1 when anything failed to load, after writing what did.
class LoadCommand : public LevelCommand {
  public:
    CLI::App* Register(CLI::App& tool) override;
    int Run(ToolStreams& io) override;

  private:
    TextIo files_;
    int level_ = 0;
    std::vector<std::string> defaults_;
};

}  // namespace tools::authoring
