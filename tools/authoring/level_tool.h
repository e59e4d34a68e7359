#pragma once

#include <string>
#include <vector>

#include "tools/levels/level_command.h"

namespace tools::levels {

// The level author's command-line tool: `args` are the words after the program name. Returns
// the exit status: 0 on success, 1 after writing the reason to `io.err`.
int RunLevelTool(const std::vector<std::string>& args, ToolStreams io);

}  // namespace tools::levels
