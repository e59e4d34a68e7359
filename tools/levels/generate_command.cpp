/*
 * Generates random level sources and writes them as numbered files. Run fills the options left
 * open from the chosen difficulty, validates the combined set, generates all the levels and then
 * writes them one by one. File lines go to the output stream; timing and failures go to the error
 * stream. Getting fewer levels than asked counts as failure, though those found are still written.
 */
#include "tools/levels/generate_command.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <filesystem>
#include <ostream>

#include "game/board/global_data.h"
#include "lib/serialisation/replace_file.h"

namespace tools::levels {
namespace {

// What each difficulty asks for, unless the options say otherwise: blocks on the board and
// the band of the shortest plan's length.
struct Preset {
    const char* name;
    int blocks, minDrops, maxDrops;
};
// The names must match those the --difficulty check accepts; a name missing here would leave the
// options as they were. Read a row as name, blocks, least and most drops: "medium" is 7 blocks
// with a shortest plan of 7 to 9 drops.
constexpr Preset kPresets[] = {
    {"easy", 5, 4, 6},
    {"medium", 7, 7, 9},
    {"hard", 9, 10, 13},
};

}  // namespace

CLI::App* GenerateCommand::Register(CLI::App& tool) {
    CLI::App* command = tool.add_subcommand(
        "generate", "random fair levels: they check, can be cleared, and take the asked drops");
    command->add_option("--seed", options_.seed, "the random seed (the same seed, the same levels)")
        ->required();
    command->add_option("--count", options_.count, "how many levels")->required();
    command->add_option("--out", out_, "the folder the sources go to")->required();
    command->add_option("--first", first_, "the number of the first level written (default 1)")
        ->check(CLI::Range(0, 100000));
    command->add_option("--columns", options_.columns, "board width (default 6)");
    command->add_option("--rows", options_.rows, "board height (default 7)");
    command->add_option("--colours", options_.colours, "content ids 0 .. N-1 (default 3)");
    // The option pointer is kept because Run must know whether the author gave a value; the number
    // alone cannot tell that from a default.
    blocks_ = command->add_option("--blocks", options_.blocks, "blocks per board");
    command->add_option("--difficulty", difficulty_, "easy, medium (default) or hard")
        ->check(CLI::IsMember({"easy", "medium", "hard"}));
    minDrops_ =
        command->add_option("--min-drops", options_.minDrops, "shortest plan at least this long");
    maxDrops_ =
        command->add_option("--max-drops", options_.maxDrops, "shortest plan at most this long");
    command->add_option("--max-states", options_.maxStates, "the solver's bound per board tried");
    return command;
}

int GenerateCommand::Run(authoring::ToolStreams& io) {
    namespace fs = std::filesystem;
    GlobalData::LoadData();
    const std::string name = difficulty_.empty() ? "medium" : difficulty_;
    for (const Preset& p : kPresets)
        if (name == p.name) {
            // An explicit option beats the preset, field by field: "--difficulty hard --blocks 8"
            // gives 8 blocks but keeps the band of 10 to 13 drops.
            if (!blocks_->count()) options_.blocks = p.blocks;
            if (!minDrops_->count()) options_.minDrops = p.minDrops;
            if (!maxDrops_->count()) options_.maxDrops = p.maxDrops;
        }
    // Checked only after the preset is merged in, because an explicit value and a preset value may
    // not fit together.
    const auto wrong = CheckOptions(options_);
    for (const std::string& w : wrong) io.err << "cupslide-levels: " << w << "\n";
    if (!wrong.empty()) return 1;
    std::error_code ec;
    // Creates missing parent folders too, and an existing folder is no error. The code is not read
    // here; a file that cannot be written is reported in the loop below.
    fs::create_directories(out_, ec);

    // A steady clock, so that a change of system time during the search cannot distort the
    // duration.
    const auto start = std::chrono::steady_clock::now();
    const auto levels = Generate(options_);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const GeneratedLevel& g = levels[i];
        // Numbers run on from first_: with --first 5, the third level (i = 2) becomes 7.level.
        const fs::path file =
            fs::path(out_) / (std::to_string(first_ + static_cast<int>(i)) + ".level");
        std::string error;
        if (!Wyx::Json::ReplaceFile(file, WriteLevelSource(g.source), error)) {
            io.err << "cupslide-levels: " << file.string() << " cannot be written (" << error
                   << ")\n";
            // Files written before the failing one stay in place.
            return 1;
        }
        io.out << file.string() << ": " << g.source.columns << " x " << g.source.rows << ", "
               << g.source.blocks.size() << " blocks, shortest plan " << g.drops << " drops ("
               << g.states << " states searched), " << g.attempts << " boards tried\n";
    }
    io.err << "cupslide-levels: " << levels.size() << " levels in " << seconds << " s\n";
    // Names the first level that is lacking: with --first 1, --count 5 and three levels found, it
    // is level 4.
    if (static_cast<int>(levels.size()) < options_.count) {
        io.err << "cupslide-levels: level " << first_ + static_cast<int>(levels.size())
               << " not found within " << options_.attempts
               << " boards; try another band, size or seed\n";
        return 1;
    }
    return 0;
}

}  // namespace tools::levels
