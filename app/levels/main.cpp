#include <iostream>
#include <string>
#include <vector>

#include "tools/levels/level_tool.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return tools::levels::RunLevelTool(args, {std::cin, std::cout, std::cerr});
}
