/*
 * Base for tests that run the level tool on the game's real resources instead of made-up ones.
 * SetUp points the engine at that folder and loads the global data, Run calls the tool with the
 * same folder, and scratch_ takes the files a test writes.
 */
#pragma once

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/engine_test.h"
#include "engine/resources/resources.h"
#include "engine/scratch_folder.h"
#include "game/board/global_data.h"
#include "tools/authoring/level_tool.h"

namespace levels_test {

struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

// The game's own resource folder and level sources, and the level tool run on them.
class LevelsTest : public engine::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Keep this before LoadData, so that the data is loaded with the game's folder as the
        // root.
        engine::Resources::SetRoot(Resources());
        GlobalData::LoadData();
    }

    static std::filesystem::path Source() { return CUPSLIDE_SOURCE_DIR; }
    static std::filesystem::path Resources() { return Source() / "resources"; }

    // The numbers of the shipped level texts, in increasing order.
    static std::vector<int> ShippedLevels() {
        std::vector<int> out;
        // Every file name here must begin with a number, because stoi throws on anything else.
        for (const auto& e : std::filesystem::directory_iterator(Resources() / "Data"))
            out.push_back(std::stoi(e.path().stem().string()));
        // Directory order is unspecified, and callers index the result. Sorting numbers puts 10
        // after 9, where sorting names would put it after 1.
        std::sort(out.begin(), out.end());
        return out;
    }

    ToolRun Run(std::vector<std::string> args) {
        args.push_back("--resources");
        args.push_back(Resources().string());
        std::istringstream in;
        std::ostringstream out, err;
        const int status = tools::authoring::RunLevelTool(args, {in, out, err});
        return {status, out.str(), err.str()};
    }

    ScratchFolder scratch_;
};

}  // namespace levels_test
