/*
 * Hands the arguments after the program name and the standard streams to the level tool, whose
 * result becomes the exit code.
 */
#include <iostream>
#include <string>
#include <vector>

#include "tools/authoring/level_tool.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return tools::authoring::RunLevelTool(args, {std::cin, std::cout, std::cerr});
}
