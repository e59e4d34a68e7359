/*
 * Registers the solve subcommand and runs it as a chain in which each stage needs the one before:
 * file to object list, object list to board state, state to plan. A stage that yields nothing
 * prints its reasons and ends with status 1. The plan is then printed either as a pointer script
 * or as a numbered list. The options are bound to members, so Run relies on the command line
 * having been parsed first.
 */
#include "tools/levels/solve_command.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iterator>
#include <ostream>
#include <sstream>

#include "game/solver/level_records.h"
#include "tools/levels/level_file.h"
#include "tools/levels/level_source.h"

namespace tools::levels {
namespace {

// The plan as pointer events on the board plane, in board cells (the level's board stands at
// the origin with cells one apart, as built from sources).
std::string PointerScript(solver::BoardState state, const std::vector<solver::Drop>& plan) {
    constexpr int kStepsPerCell = 5;
    std::ostringstream out;
    out << std::fixed << std::setprecision(2);
    // Play is tapped once the menu has shown; the first drag waits for the menu to hide.
    out << "40 tap UiMenu.ClickPlay\n";
    long frame = 80;
    for (const solver::Drop& d : plan) {
        // The walk is worked out on the board as it stands before this drop, which is why the
        // by-value state is advanced at the end of each pass.
        const auto walk = solver::WalkTo(state, static_cast<std::size_t>(d.block), d.to);
        out << "# block " << d.block + 1 << ": " << solver::CellText(d.from) << " -> "
            << solver::CellText(d.to) << "\n";
        out << frame++ << " down " << walk.front().x << ' ' << walk.front().y << "\n";
        for (std::size_t i = 1; i < walk.size(); ++i)
            for (int s = 1; s <= kStepsPerCell; ++s) {
                // Runs from 0.2 to 1, so each leg ends exactly on its cell. A one-cell walk from x
                // 0 to x 1 starting at frame 80 goes down at 80, moves at 81 to 85 (0.20 to 1.00)
                // and goes up at 86.
                const float t = static_cast<float>(s) / kStepsPerCell;
                out << frame++ << " move " << walk[i - 1].x + (walk[i].x - walk[i - 1].x) * t << ' '
                    << walk[i - 1].y + (walk[i].y - walk[i - 1].y) * t << "\n";
            }
        out << frame << " up " << walk.back().x << ' ' << walk.back().y << "\n";
        // The release used the current frame without advancing it, so the next press comes three
        // frames after it: up at 86, down at 89.
        frame += 3;
        // Dereferenced without a check, so the plan must be one that was solved from the state
        // passed in.
        state = *solver::NextState(state, d);
    }
    return out.str();
}

// A file that cannot be opened gives an empty string, not an error.
std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

CLI::App* SolveCommand::Register(CLI::App& tool) {
    CLI::App* command =
        tool.add_subcommand("solve", "the shortest plan of drops that clears a level");
    command->add_option("file", file_, "the level file (level text, object list or source)")
        ->required();
    command->add_option("--max-states", maxStates_, "give up after this many board states")
        ->check(CLI::Range(std::size_t{1}, std::size_t{50'000'000}));
    command->add_flag("--script", script_, "print the plan as a pointer script for the game");
    return command;
}

int SolveCommand::Run(authoring::ToolStreams& io) {
    LevelFile level = ReadLevelFile(file_);
    if (!level.objectList) {
        for (const std::string& p : level.problems) io.out << file_ << ": " << p << "\n";
        return 1;
    }
    solver::LevelState start = solver::StateOfRecords(solver::ReadLevelRecords(*level.objectList));
    if (!start.state) {
        for (const std::string& p : start.problems) io.out << file_ << ": " << p << "\n";
        return 1;
    }
    const solver::SolveResult r = solver::Solve(*start.state, maxStates_);
    if (!r.plan) {
        // Hitting the bound leaves the question open, while a search that ends below it shows that
        // no plan exists.
        if (r.boundReached)
            io.out << file_ << ": no plan within " << r.bound << " states (the bound; "
                   << "--max-states searches further)\n";
        else
            io.out << file_ << ": cannot be cleared (" << r.statesSearched << " states searched)\n";
        return 1;
    }
    if (script_) {
        io.out << PointerScript(*start.state, *r.plan);
        return 0;
    }
    io.out << file_ << ": shortest plan " << r.plan->size() << " drops, " << r.statesSearched
           << " states searched\n";
    // A source's blocks go by their letters as well.
    std::string letters;
    // The object list carries no letters, so the source is parsed again for them; block indices
    // follow the order of its blocks section.
    if (std::filesystem::path(file_).extension() == ".level")
        if (const auto source = ParseLevelSource(ReadWhole(file_)); source.level)
            for (const SourceBlock& b : source.level->blocks) letters += b.letter;
    for (std::size_t i = 0; i < r.plan->size(); ++i) {
        const solver::Drop& d = (*r.plan)[i];
        io.out << "  " << i + 1 << ". block " << d.block + 1;
        // For other file types letters stays empty, and the block is shown by its number alone.
        if (static_cast<std::size_t>(d.block) < letters.size())
            io.out << " (" << letters[static_cast<std::size_t>(d.block)] << ")";
        io.out << ": " << solver::CellText(d.from) << " -> " << solver::CellText(d.to) << "\n";
    }
    return 0;
}

}  // namespace tools::levels
