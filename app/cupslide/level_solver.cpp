/*
 * Looks for the shortest clearing sequence by breadth-first search over whole-board states, each
 * holding one entry per block in the order of the input. For every state expanded, a flood fill
 * gives the positions each remaining block can slide to, and a position that sends new cups out
 * leads to a new state. Each later state carries the first drop of its line of play, so the answer
 * is at hand when a cleared state comes up.
 */
#include "app/cupslide/level_solver.h"

#include <algorithm>
#include <deque>
#include <map>
#include <unordered_set>

namespace cupslide {
namespace {

// One block in a search state: its first cell's position (or gone) and which cups are out.
struct Placed {
    int x, y;
    // Bit k stands for the block's cell k: 5 means cells 0 and 2 have sent their cups out.
    unsigned delivered;  // a bit per cell
    bool gone;
    bool operator==(const Placed&) const = default;
};
using State = std::vector<Placed>;

// Mixes the same four fields that equality compares, so equal states hash alike.
struct StateHash {
    std::size_t operator()(const State& s) const {
        std::size_t h = 1469598103934665603ull;
        for (const Placed& p : s)
            for (int v : {p.x, p.y, static_cast<int>(p.delivered), p.gone ? 1 : 0})
                h = (h ^ static_cast<std::size_t>(v + 0x9e37)) * 1099511628211ull;
        return h;
    }
};

using Pos = std::pair<int, int>;

class Search {
  public:
    Search(const SolverBoard& board, const std::vector<SolverBlock>& blocks)
        : board_(board), blocks_(blocks) {}

    // Positions the first cell of `b` can reach in `s`, each with the one it came from.
    std::map<Pos, Pos> Reach(const State& s, std::size_t b) const {
        // Marks the cells under the other blocks, column-major as in the board: with 5 rows, (2,
        // 3) is 2 * 5 + 3 = 13. A cell whose cup is out still blocks the way until its whole block
        // is gone.
        std::vector<bool> taken(board_.present.size(), false);
        for (std::size_t i = 0; i < s.size(); ++i) {
            if (i == b || s[i].gone) continue;
            for (const auto& c : blocks_[i].cells) {
                const int x = s[i].x + c.offset.x, y = s[i].y + c.offset.y;
                if (board_.Has(x, y)) taken[x * board_.rows + y] = true;
            }
        }
        const auto fits = [&](int x, int y) {
            for (const auto& c : blocks_[b].cells) {
                const int cx = x + c.offset.x, cy = y + c.offset.y;
                if (!board_.Has(cx, cy) || taken[cx * board_.rows + cy]) return false;
            }
            return true;
        };
        std::map<Pos, Pos> from;
        const Pos start{s[b].x, s[b].y};
        // The start is its own predecessor, which ends the walk back along a path.
        from[start] = start;
        std::deque<Pos> open{start};
        while (!open.empty()) {
            const Pos p = open.front();
            open.pop_front();
            for (const Pos& d : {Pos{1, 0}, Pos{-1, 0}, Pos{0, 1}, Pos{0, -1}}) {
                const Pos n{p.first + d.first, p.second + d.second};
                if (from.contains(n) || !fits(n.first, n.second)) continue;
                from[n] = p;
                open.push_back(n);
            }
        }
        return from;
    }

    // The cups out after `b` is let go with its first cell at `at`.
    unsigned DeliveredAt(const State& s, std::size_t b, Pos at) const {
        unsigned out = s[b].delivered;
        const auto& cells = blocks_[b].cells;
        for (std::size_t k = 0; k < cells.size(); ++k) {
            const int x = at.first + cells[k].offset.x, y = at.second + cells[k].offset.y;
            if (board_.Has(x, y) && board_.Gates(x, y).contains(cells[k].id)) out |= 1u << k;
        }
        return out;
    }

    unsigned All(std::size_t b) const { return (1u << blocks_[b].cells.size()) - 1u; }

  private:
    const SolverBoard& board_;
    const std::vector<SolverBlock>& blocks_;
};

}  // namespace

std::optional<SolverMove> FirstMoveToClear(const SolverBoard& board,
                                           const std::vector<SolverBlock>& blocks,
                                           std::size_t maxStates) {
    State start;
    for (const SolverBlock& b : blocks) {
        // A block without cells could never send a cup and so never leave; at 32 cells the shift
        // in All would reach the width of a 32-bit unsigned, which is undefined.
        if (b.cells.empty() || b.cells.size() > 31) return std::nullopt;
        unsigned d = 0;
        for (std::size_t k = 0; k < b.cells.size(); ++k)
            if (b.cells[k].delivered) d |= 1u << k;
        start.push_back({b.at.x, b.at.y, d, false});
    }
    const Search search(board, blocks);
    struct Node {
        State state;
        std::optional<SolverMove> first;  // the drop this line of play began with
    };
    std::unordered_set<State, StateHash> seen{start};
    std::deque<Node> open{{start, std::nullopt}};
    // The limit is tested before each state is expanded, so one expansion may carry the count past
    // it.
    while (!open.empty() && seen.size() < maxStates) {
        Node node = std::move(open.front());
        open.pop_front();
        if (std::all_of(node.state.begin(), node.state.end(),
                        [](const Placed& p) { return p.gone; }))
            return node.first;
        for (std::size_t b = 0; b < node.state.size(); ++b) {
            if (node.state[b].gone) continue;
            const auto from = search.Reach(node.state, b);
            for (const auto& [at, prev] : from) {
                const unsigned delivered = search.DeliveredAt(node.state, b, at);
                // Each queued step thus adds at least one delivered bit, so no line of play is
                // longer than the total number of cells.
                if (delivered == node.state[b].delivered) continue;  // a drop that sends nothing
                State next = node.state;
                next[b] = {at.first, at.second, delivered, delivered == search.All(b)};
                // Marked when queued, not when expanded, so a state enters the queue once, by a
                // shortest way.
                if (!seen.insert(next).second) continue;
                std::optional<SolverMove> first = node.first;
                if (!first) {
                    SolverMove move{static_cast<int>(b), {}};
                    // Follows predecessors from the drop back to the start, to be reversed below:
                    // (2, 0), (1, 0), (0, 0) becomes a walk from (0, 0) to (2, 0).
                    for (Pos p = at;; p = from.at(p)) {
                        move.path.push_back({p.first, p.second});
                        if (from.at(p) == p) break;
                    }
                    std::reverse(move.path.begin(), move.path.end());
                    first = std::move(move);
                }
                open.push_back({std::move(next), std::move(first)});
            }
        }
    }
    return std::nullopt;
}

}  // namespace cupslide
