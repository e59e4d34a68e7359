/*
 * Reports what is wrong with each given level file, joining problems found while reading with
 * those CheckLevel finds in the object list. Nothing is modified, and a bad file does not stop the
 * ones after it.
 */
#include "tools/levels/check_command.h"

#include <CLI/CLI.hpp>
#include <ostream>

#include "game/board/global_data.h"
#include "tools/levels/level_check.h"
#include "tools/levels/level_file.h"

namespace tools::levels {

CLI::App* CheckCommand::Register(CLI::App& tool) {
    CLI::App* command = tool.add_subcommand(
        "check", "report what is wrong with levels (level texts, object lists or sources)");
    command->add_option("files", files_, "the level files")->required();
    return command;
}

int CheckCommand::Run(authoring::ToolStreams& io) {
    // Needed before CheckLevel, which looks up content definitions in this data.
    GlobalData::LoadData();
    int bad = 0;
    for (const std::string& file : files_) {
        LevelFile level = ReadLevelFile(file);
        std::vector<std::string> problems = std::move(level.problems);
        // Without an object list there is nothing to check, and the reading problems stand alone.
        if (level.objectList) {
            const auto found = CheckLevel(*level.objectList);
            problems.insert(problems.end(), found.begin(), found.end());
        }
        for (const std::string& p : problems) io.out << file << ": " << p << "\n";
        // Counts files, not problems: a file with three problem lines adds one.
        bad += problems.empty() ? 0 : 1;
    }
    if (bad)
        io.err << "cupslide-levels: " << bad << " of " << files_.size()
               << " levels have problems\n";
    return bad ? 1 : 0;
}

}  // namespace tools::levels
