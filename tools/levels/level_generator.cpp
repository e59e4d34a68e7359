/*
 * Makes puzzle levels by trial: RandomBoard draws a board, and Generate keeps it only if it passes
 * the level check, has no cup that leaves at the start, and is solved within the wanted number of
 * drops. One Random object is passed by reference through every draw for a level, so adding,
 * removing or reordering a draw changes the levels a seed gives. CheckOptions holds the limits the
 * drawing code relies on and belongs before Generate.
 */
#include "tools/levels/level_generator.h"

#include <algorithm>

#include "game/solver/level_records.h"
#include "game/solver/solve.h"
#include "tools/levels/level_check.h"

namespace tools::levels {
namespace {

using engine::Vector2Int;

// SplitMix64: the same numbers on every machine and standard library.
class Random {
  public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    // The state advances by a fixed odd step and the output is a mix of it. The arithmetic is
    // unsigned, so overflow wraps and is well defined.
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // In [lo, hi].
    int Range(int lo, int hi) {
        // Needs lo <= hi: with hi = lo - 1 the divisor would be zero. Range(0, 3) takes the
        // remainder by 4 and gives 0 to 3.
        return lo + static_cast<int>(Next() % static_cast<std::uint64_t>(hi - lo + 1));
    }
    bool Chance(int percent) { return Range(0, 99) < percent; }

  private:
    std::uint64_t state_;
};

// Block shapes by weight: small ones more often. Each is turned a random quarter.
struct Shape {
    std::vector<Vector2Int> cells;
    int weight;
};
const std::vector<Shape>& Shapes() {
    static const std::vector<Shape> shapes{
        {{{0, 0}}, 3},
        {{{0, 0}, {1, 0}}, 5},
        {{{0, 0}, {1, 0}, {2, 0}}, 2},
        {{{0, 0}, {1, 0}, {0, 1}}, 2},
        {{{0, 0}, {1, 0}, {0, 1}, {1, 1}}, 1},
        {{{0, 0}, {0, 1}, {0, 2}, {1, 0}}, 1},
        {{{0, 0}, {1, 0}, {2, 0}, {1, 1}}, 1},
    };
    return shapes;
}

std::vector<Vector2Int> RandomShape(Random& rng) {
    int total = 0;
    for (const Shape& s : Shapes()) total += s.weight;
    // The weights add up to 15, so pick is 0 to 14. The loop takes off each weight until pick
    // falls inside one: 9 becomes 6, then 1, which is below 2 and selects the third shape, the
    // straight row of three.
    int pick = rng.Range(0, total - 1);
    const Shape* shape = &Shapes().front();
    for (const Shape& s : Shapes()) {
        if (pick < s.weight) {
            shape = &s;
            break;
        }
        pick -= s.weight;
    }
    std::vector<Vector2Int> cells = shape->cells;
    // A quarter turn maps (1, 0) to (0, 1), and a second one to (-1, 0). Offsets can therefore be
    // negative, while the cell at (0, 0) stays put.
    for (int turns = rng.Range(0, 3); turns > 0; --turns)
        for (Vector2Int& c : cells) c = {-c.y, c.x};
    return cells;
}

// One random board of the options' size: a few holes, gates of every colour on the rim, and
// the blocks with their cups.
LevelSource RandomBoard(const GenerateOptions& o, Random& rng) {
    LevelSource level;
    level.columns = o.columns;
    level.rows = o.rows;
    level.cells.assign(static_cast<std::size_t>(o.columns) * o.rows, true);
    const auto at = [&](Vector2Int p) -> std::vector<bool>::reference {
        // Cells are stored column by column: with 7 rows, (2, 3) is index 2 * 7 + 3 = 17. The
        // taken array below uses the same index.
        return level.cells[static_cast<std::size_t>(p.x) * o.rows + p.y];
    };
    // A 6 x 7 board gets up to 42 / 14 = 3 holes, and one under 14 cells gets none. The same cell
    // can be drawn twice, which leaves fewer holes.
    for (int holes = rng.Range(0, o.columns * o.rows / 14); holes > 0; --holes)
        at({rng.Range(0, o.columns - 1), rng.Range(0, o.rows - 1)}) = false;

    // Gates: one or two per colour, each on a side of a board cell that faces out of the grid.
    const solver::BoardLayout layoutBounds(o.columns, o.rows);
    // A corner cell is entered once for each outward side. A side facing a hole inside the grid is
    // left out, because the neighbour is still within the bounds.
    std::vector<std::pair<Vector2Int, TypeDirQuad>> rim;
    for (int x = 0; x < o.columns; ++x)
        for (int y = 0; y < o.rows; ++y)
            for (TypeDirQuad side : reach::kSides)
                if (level.IsCell({x, y}) && !level.IsCell(Vector2Int{x, y} + reach::StepOf(side)) &&
                    !layoutBounds.Contains(Vector2Int{x, y} + reach::StepOf(side)))
                    rim.push_back({{x, y}, side});
    for (int colour = 0; colour < o.colours && !rim.empty(); ++colour)
        for (int n = rng.Chance(40) ? 2 : 1; n > 0 && !rim.empty(); --n) {
            const std::size_t i =
                static_cast<std::size_t>(rng.Range(0, static_cast<int>(rim.size()) - 1));
            level.gates.push_back({rim[i].first, {rim[i].second, colour}});
            // The used side is removed so that no two gates share it. One cell may still carry
            // gates on different sides.
            rim.erase(rim.begin() + static_cast<std::ptrdiff_t>(i));
        }

    // The colours each cell of a block placed at `cells` can leave in: those with an open gate
    // that the cell reaches when its block slides over the board alone.
    solver::BoardLayout layout(o.columns, o.rows);
    layout.cells = level.cells;
    for (const SourceGate& g : level.gates) layout.gates[layout.Index(g.at)].push_back(g.gate);
    // The result has one colour list per cell, in the order of `cells`, which is how the cups are
    // matched below. Positions in `reached` are those of the first cell, so cell k stands at r.at
    // + offsets[k]. The break enters a colour once, however many positions reach it.
    const auto colours = [&](const std::vector<Vector2Int>& cells) {
        std::vector<Vector2Int> offsets;
        for (const Vector2Int& c : cells) offsets.push_back(c - cells.front());
        std::vector<std::vector<int>> out(cells.size());
        const auto reached = reach::ReachFrom(solver::EmptyBoardView{layout}, offsets,
                                              cells.front(), o.columns, o.rows);
        for (std::size_t k = 0; k < cells.size(); ++k)
            for (int colour = 0; colour < o.colours; ++colour)
                for (const reach::Reached& r : reached)
                    if (layout.OpenGate(r.at + offsets[k], colour)) {
                        out[k].push_back(colour);
                        break;
                    }
        return out;
    };

    std::vector<bool> taken(level.cells.size(), false);
    for (int b = 0; b < o.blocks && b < static_cast<int>(kBlockLetters.size()); ++b) {
        // Each block gets 30 tries at a shape and place. If all fail it is left out, and Generate
        // discards the board for having too few blocks.
        for (int attempt = 0; attempt < 30; ++attempt) {
            const std::vector<Vector2Int> shape = RandomShape(rng);
            const Vector2Int origin{rng.Range(0, o.columns - 1), rng.Range(0, o.rows - 1)};
            bool fits = true;
            for (const Vector2Int& c : shape) {
                const Vector2Int p = origin + c;
                fits =
                    fits && level.IsCell(p) && !taken[static_cast<std::size_t>(p.x) * o.rows + p.y];
            }
            if (!fits) continue;
            SourceBlock block{kBlockLetters[static_cast<std::size_t>(b)], {}, {}};
            for (const Vector2Int& c : shape) block.cells.push_back(origin + c);
            // Sorted before the colours are worked out, because the first cell is the reference
            // point there and the cups are stored in this same order.
            std::stable_sort(block.cells.begin(), block.cells.end(), ReadingOrder);
            // Mostly one colour per block, one that every cell can leave in; now and then a
            // block of two.
            const auto can = colours(block.cells);
            // Holds the colours found in every cell's list. Lists {0, 2} and {2} leave only 2, so
            // a block of one colour would have to use 2.
            std::vector<int> shared;
            for (int colour : can.front())
                if (std::all_of(can.begin(), can.end(), [&](const std::vector<int>& c) {
                        return std::find(c.begin(), c.end(), colour) != c.end();
                    }))
                    shared.push_back(colour);
            // A one-cell block makes no Chance draw, since the size test comes first.
            const bool mixed = block.cells.size() > 1 && rng.Chance(25);
            if (!mixed && shared.empty()) continue;
            // A mixed block draws from each cell's own list, and an empty list would make the
            // Range call below invalid.
            if (std::any_of(can.begin(), can.end(), [](const auto& c) { return c.empty(); }))
                continue;
            const int main = mixed ? -1
                                   : shared[static_cast<std::size_t>(
                                         rng.Range(0, static_cast<int>(shared.size()) - 1))];
            // Without a main colour each cell draws for itself, so a mixed block can still end up
            // with a single colour by chance.
            for (std::size_t k = 0; k < block.cells.size(); ++k)
                block.cups.push_back(main >= 0 ? main
                                               : can[k][static_cast<std::size_t>(rng.Range(
                                                     0, static_cast<int>(can[k].size()) - 1))]);
            for (const Vector2Int& p : block.cells)
                taken[static_cast<std::size_t>(p.x) * o.rows + p.y] = true;
            level.blocks.push_back(std::move(block));
            break;
        }
    }
    // Gates of colours no cup has would only puzzle the player.
    std::erase_if(level.gates, [&](const SourceGate& g) {
        // A gate stays if at least one cup has its colour, so this step takes no cup's exit away.
        return std::none_of(level.blocks.begin(), level.blocks.end(), [&](const SourceBlock& b) {
            return std::find(b.cups.begin(), b.cups.end(), g.gate.idType) != b.cups.end();
        });
    });
    return level;
}

}  // namespace

// An empty result means the options can be used. Generate does not repeat these tests: zero
// columns, for example, would lead to Range(0, -1) and a remainder by zero.
std::vector<std::string> CheckOptions(const GenerateOptions& o) {
    std::vector<std::string> out;
    if (o.count < 1 || o.count > 1000) out.push_back("--count must be 1 to 1000");
    if (o.columns < 2 || o.rows < 2 || o.columns > 16 || o.rows > 16)
        out.push_back("--columns and --rows must be 2 to 16");
    if (o.colours < 1 || o.colours > 6) out.push_back("--colours must be 1 to 6");
    if (o.blocks < 1 || o.blocks > 40) out.push_back("--blocks must be 1 to 40");
    if (o.minDrops < 1 || o.maxDrops < o.minDrops)
        out.push_back("--min-drops must be at least 1 and at most --max-drops");
    return out;
}

std::vector<GeneratedLevel> Generate(const GenerateOptions& o) {
    std::vector<GeneratedLevel> out;
    // The board number fills the low 20 bits below the shifted seed, and the count limit of 1000
    // fits well within them. Seed 1 with i = 2 starts from 1048576 + 2 = 1048578.
    for (int i = 0; i < o.count; ++i) {
        // Each board number gets a stream of its own, not a shifted copy of another's.
        Random rng(Random((o.seed << 20) ^ static_cast<std::uint64_t>(i)).Next());
        // All attempts continue the same random stream, so each one sees a new board. The cheap
        // rejections come first and the solver search last.
        for (int attempt = 1; attempt <= o.attempts; ++attempt) {
            LevelSource level = RandomBoard(o, rng);
            if (static_cast<int>(level.blocks.size()) < o.blocks) continue;
            const auto list = ObjectListOf(level);
            if (!CheckLevel(list).empty()) continue;
            const auto state = solver::StateOfRecords(solver::ReadLevelRecords(list)).state;
            if (!state) continue;
            // A cup that leaves when its block is merely picked up and put back is no puzzle.
            bool idle = false;
            for (std::size_t b = 0; b < state->blocks.size(); ++b)
                idle = idle || solver::DeliveredAt(*state, b, state->blocks[b].at) != 0;
            if (idle) continue;
            const solver::SolveResult solved = solver::Solve(*state, o.maxStates);
            // A board without a plan is dropped, so `drops` below is taken only from a real
            // solution.
            if (!solved.plan) continue;
            const int drops = static_cast<int>(solved.plan->size());
            if (drops < o.minDrops || drops > o.maxDrops) continue;
            level.comment = "generated: seed " + std::to_string(o.seed) + ", board " +
                            std::to_string(i + 1) + "; shortest plan " + std::to_string(drops) +
                            " drops";
            out.push_back({std::move(level), drops, solved.statesSearched, attempt});
            break;
        }
        // No board passed for this number, so the run stops. The result therefore has no gaps:
        // entry k is board number k + 1.
        if (static_cast<int>(out.size()) != i + 1) break;
    }
    return out;
}

}  // namespace tools::levels
