#pragma once

#include <string>

#include "tools/authoring/level_command.h"
#include "tools/levels/level_generator.h"

namespace CLI {
class Option;
}

namespace tools::levels {

// `generate --seed S --count N --out DIR`: random level sources that pass check, can be
// cleared and whose shortest plan lies in the asked band, as DIR/<first>.level, ...; the same
// seed gives the same levels.
class GenerateCommand : public authoring::LevelCommand {
  public:
    CLI::App* Register(CLI::App& tool) override;
    int Run(authoring::ToolStreams& io) override;

  private:
    GenerateOptions options_;
    std::string difficulty_;
    std::string out_;
    int first_ = 1;
    CLI::Option* minDrops_ = nullptr;
    CLI::Option* maxDrops_ = nullptr;
    CLI::Option* blocks_ = nullptr;
};

}  // namespace tools::levels
