/*
 * Turns a level file into source text by way of the solver's board state, so what is written is
 * rebuilt from the parsed records and not copied from the input. Problems from both reading stages
 * are gathered in one list and go to the error stream, leaving the output stream with source text
 * only.
 */
#include "tools/levels/source_command.h"

#include <CLI/CLI.hpp>
#include <ostream>

#include "game/solver/level_records.h"
#include "tools/levels/level_file.h"
#include "tools/levels/level_source.h"

namespace tools::levels {

CLI::App* SourceCommand::Register(CLI::App& tool) {
    CLI::App* command = tool.add_subcommand("source", "write a level text as a level source");
    command->add_option("file", file_, "the level text or object list")->required();
    return command;
}

int SourceCommand::Run(authoring::ToolStreams& io) {
    LevelFile level = ReadLevelFile(file_);
    std::vector<std::string> problems = std::move(level.problems);
    std::optional<LevelSource> source;
    if (level.objectList) {
        solver::LevelState start =
            solver::StateOfRecords(solver::ReadLevelRecords(*level.objectList));
        problems.insert(problems.end(), start.problems.begin(), start.problems.end());
        if (start.state) source = SourceOfState(*start.state, "from " + file_);
        if (start.state && !source) problems.push_back("too large for a level source");
    }
    // Problems are printed even when a source was made; the exit status depends on the source
    // alone.
    for (const std::string& p : problems) io.err << file_ << ": " << p << "\n";
    if (!source) return 1;
    io.out << WriteLevelSource(*source);
    return 0;
}

}  // namespace tools::levels
