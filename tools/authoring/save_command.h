#pragma once

#include "tools/authoring/level_command.h"
#include "tools/authoring/text_io.h"

namespace tools::authoring {

// `save`: a plain object list text in; its objects are built under the author's root and saved
// through CreateMapCtl as level N (an encrypted "Level<N>.json" under the data folder). Nothing
// is written when the text does not read cleanly, so no object is lost on the way.
class SaveCommand : public LevelCommand {
  public:
    CLI::App* Register(CLI::App& tool) override;
    int Run(ToolStreams& io) override;

  private:
    TextIo files_;
    int level_ = 0;
};

}  // namespace tools::authoring
