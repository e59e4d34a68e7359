#pragma once

#include <string>
#include <vector>

#include "tools/authoring/level_command.h"

namespace tools::authoring {

// The level author's command-line tool: `args` are the words after the program name. Returns
// the exit status: 0 on success, 1 after writing the reason to `io.err`.
int RunLevelTool(const std::vector<std::string>& args, ToolStreams io);

}  // namespace tools::authoring
