// The solver: a shortest plan for the largest shipped level and for a generated 8 x 8 board
// with 12 blocks.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/resources/resources.h"
#include "game/board/global_data.h"
#include "game/solver/level_records.h"
#include "game/solver/solve.h"
#include "tools/levels/level_file.h"
#include "tools/levels/level_generator.h"
#include "tools/levels/level_source.h"

namespace {

// Goes through the level records to the solver's start state. Records that give no state throw, so
// a caller never measures an empty board.
solver::BoardState StateOf(const nlohmann::ordered_json& list) {
    auto start = solver::StateOfRecords(solver::ReadLevelRecords(list));
    if (!start.state) throw std::runtime_error("the level does not read");
    return *start.state;
}

// The shipped level with the most board cells, and of those the most cups.
solver::BoardState LargestShipped(std::string& name) {
    // Built from the source directory fixed at compile time, so the working directory does not
    // matter.
    const auto data = std::filesystem::path(CUPSLIDE_SOURCE_DIR) / "resources" / "Data";
    std::optional<solver::BoardState> best;
    // Below any real size, so the first level that reads is taken whatever it holds.
    long bestSize = -1;
    for (const auto& e : std::filesystem::directory_iterator(data)) {
        const auto level = tools::levels::ReadLevelFile(e.path());
        // A file without an object list is passed over, while one whose list gives no start state
        // throws in StateOf.
        if (!level.objectList) continue;
        solver::BoardState s = StateOf(*level.objectList);
        const long cells = std::count(s.layout->cells.begin(), s.layout->cells.end(), true);
        // Cells decide and cups break ties, as long as a level has fewer than 1000 cups: 40 cells
        // with 12 cups give 40012, ahead of 39 cells with 30 cups at 39030.
        const long size = cells * 1000 + s.CupsLeft();
        // The strict comparison keeps the earlier file on an equal size; name changes together
        // with best, so the label fits the board.
        if (size > bestSize) bestSize = size, best = s, name = e.path().filename().string();
    }
    if (!best) throw std::runtime_error("no shipped level reads");
    return *best;
}

// Solves the same board in every iteration. The counters report the last solve as plain totals,
// not as rates or sums over iterations.
void Run(benchmark::State& state, const solver::BoardState& board) {
    std::size_t states = 0, drops = 0;
    for (auto _ : state) {
        const auto r = solver::Solve(board);
        if (!r.plan) throw std::runtime_error("no plan");
        states = r.statesSearched;
        drops = r.plan->size();
        benchmark::DoNotOptimize(r);
    }
    state.counters["states"] = static_cast<double>(states);
    state.counters["drops"] = static_cast<double>(drops);
}

void BM_Solve_LargestShipped(benchmark::State& state) {
    std::string name;
    // The directory scan and parsing happen here, ahead of the timed loop in Run.
    const auto board = LargestShipped(name);
    state.SetLabel(name);
    Run(state, board);
}
BENCHMARK(BM_Solve_LargestShipped)->Unit(benchmark::kMillisecond);

void BM_Solve_Generated8x8With12Blocks(benchmark::State& state) {
    engine::Resources::SetRoot(std::filesystem::path(CUPSLIDE_SOURCE_DIR) / "resources");
    GlobalData::LoadData();
    tools::levels::GenerateOptions o;
    // A fixed seed keeps the generator's input the same from run to run, so timings can be
    // compared.
    o.seed = 8;
    o.columns = o.rows = 8;
    o.blocks = 12;
    o.colours = 4;
    o.minDrops = 12;
    o.maxDrops = 16;
    const auto levels = tools::levels::Generate(o);
    // Guards the front() below; only the first generated level is solved.
    if (levels.empty()) throw std::runtime_error("no 8 x 8 board generated");
    Run(state, StateOf(tools::levels::ObjectListOf(levels.front().source)));
}
BENCHMARK(BM_Solve_Generated8x8With12Blocks)->Unit(benchmark::kMillisecond);

}  // namespace
