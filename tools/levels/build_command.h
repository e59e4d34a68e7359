#pragma once

#include <string>
#include <vector>

#include "tools/authoring/level_command.h"

namespace tools::levels {

// `build [SOURCE...]`: every level source (`<n>.level`, by default all of levels/) checked and
// written as the level text the game ships, `<out>/<n>.txt` (by default the resource folder's
// Data/). A source with problems is reported (`FILE: problem`) and not written; exit status 1
// then.
class BuildCommand : public authoring::LevelCommand {
  public:
    CLI::App* Register(CLI::App& tool) override;
    int Run(authoring::ToolStreams& io) override;

  private:
    std::vector<std::string> sources_;
    std::string levels_ = "levels";
    std::string out_;
};

// The level text a source builds to; none (with the problems) when it does not read or check.
struct BuiltLevel {
    std::string text;
    std::vector<std::string> problems;
};
BuiltLevel BuildLevel(const std::string& sourceText);

}  // namespace tools::levels
