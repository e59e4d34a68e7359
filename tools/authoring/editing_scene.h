#pragma once

#include <iosfwd>

#include "engine/core/log.h"
#include "tools/authoring/create_map_ctl.h"

namespace tools::authoring {

// A fresh world with the game's start-up catalogues loaded (spawnable templates, content and
// shape definitions) and one root object carrying
// the level author's CreateMapCtl, as the editor holds a level in work.
CreateMapCtl* OpenEditingScene();

// Writes what was logged to `err`, one line each, warnings and errors marked as such.
void ReportLog(const engine::LogCapture& log, std::ostream& err);

}  // namespace tools::authoring
