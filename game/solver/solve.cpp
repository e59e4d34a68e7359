#include "game/solver/solve.h"

#include <algorithm>
#include <cstdint>
#include <queue>
#include <tuple>
#include <unordered_set>

namespace solver {
namespace {

// A board state packed as one word per block: the first cell's position and the cups out, or
// all ones when the block is gone.
constexpr std::uint64_t kGone = ~std::uint64_t{0};
// The drops-so-far of a state from which some cup can never leave: never searched.
constexpr int kDeadEnd = -1;
// The most words of packed states a search keeps (128 MiB): a board of many blocks meets its
// bound sooner, so memory stays bounded whatever the level.
constexpr std::size_t kMaxKeyWords = std::size_t{16} << 20;

std::uint64_t Pack(engine::Vector2Int at, std::uint32_t delivered) {
    return (std::uint64_t{static_cast<std::uint16_t>(at.x)} << 48) |
           (std::uint64_t{static_cast<std::uint16_t>(at.y)} << 32) | delivered;
}

struct Node {
    std::uint32_t parent;
    int g;  // drops from the start
    Drop drop;
};

class Search {
  public:
    Search(const BoardState& start, std::size_t maxStates)
        : start_(start),
          width_(start.blocks.size()),
          maxStates_(std::min(maxStates, kMaxKeyWords / std::max<std::size_t>(width_, 1))),
          seen_(16, Hash{this}, Equal{this}) {}

    SolveResult Run() {
        SolveResult result;
        result.bound = maxStates_;
        for (const BlockState& b : start_.blocks)
            if (b.cells.size() > 32) return result;
        FindDeliverableSets();
        Add(Key(start_), Node{0, 0, {}});
        while (!open_.empty()) {
            const auto [f, negG, index] = open_.top();
            open_.pop();
            (void)f;
            if (-negG != nodes_[index].g) continue;  // reached in fewer drops since
            const BoardState state = Unpack(index);
            if (state.Cleared()) {
                result.plan = Plan(index);
                break;
            }
            if (!Expand(index, state)) {
                result.boundReached = true;
                break;
            }
        }
        result.statesSearched = nodes_.size();
        return result;
    }

  private:
    struct Hash {
        const Search* s;
        std::size_t operator()(std::uint32_t i) const {
            std::uint64_t h = 1469598103934665603ull;
            for (std::size_t k = 0; k < s->width_; ++k)
                h = (h ^ s->keys_[i * s->width_ + k]) * 1099511628211ull;
            return static_cast<std::size_t>(h ^ (h >> 29));
        }
    };
    struct Equal {
        const Search* s;
        bool operator()(std::uint32_t a, std::uint32_t b) const {
            return std::equal(s->keys_.begin() + a * s->width_,
                              s->keys_.begin() + (a + 1) * s->width_,
                              s->keys_.begin() + b * s->width_);
        }
    };

    std::vector<std::uint64_t> Key(const BoardState& s) const {
        std::vector<std::uint64_t> key;
        key.reserve(width_);
        for (const BlockState& b : s.blocks) {
            if (b.gone) {
                key.push_back(kGone);
                continue;
            }
            std::uint32_t d = 0;
            for (std::size_t k = 0; k < b.cells.size(); ++k)
                if (b.cells[k].delivered) d |= 1u << k;
            key.push_back(Pack(b.at, d));
        }
        return key;
    }

    BoardState Unpack(std::uint32_t index) const {
        BoardState s = start_;
        for (std::size_t k = 0; k < width_; ++k) {
            const std::uint64_t w = keys_[index * width_ + k];
            BlockState& b = s.blocks[k];
            if (w == kGone) {
                b.gone = true;
                continue;
            }
            b.at = {static_cast<std::int16_t>(w >> 48), static_cast<std::int16_t>(w >> 32)};
            for (std::size_t c = 0; c < b.cells.size(); ++c) b.cells[c].delivered = (w >> c) & 1u;
        }
        return s;
    }

    // For every block, the sets of its cells that can send their cups out together: at each
    // place on the board where it fits (other blocks ignored), the cells standing on an open
    // gate of their content id.
    void FindDeliverableSets() {
        const BoardLayout& layout = *start_.layout;
        std::vector<engine::Vector2Int> gateCells;
        for (int x = 0; x < layout.columns; ++x)
            for (int y = 0; y < layout.rows; ++y)
                if (!layout.GatesAt({x, y}).empty()) gateCells.push_back({x, y});
        for (const BlockState& b : start_.blocks) {
            std::vector<std::uint32_t> sets;
            std::uint32_t cover = 0;
            // Only places that put some cell on a gate cell can send anything out.
            for (const engine::Vector2Int& gate : gateCells)
                for (const BlockCell& on : b.cells) {
                    const engine::Vector2Int at = gate - on.offset;
                    bool fits = true;
                    for (const BlockCell& c : b.cells) fits = fits && layout.IsCell(at + c.offset);
                    if (!fits) continue;
                    std::uint32_t set = 0;
                    for (std::size_t k = 0; k < b.cells.size(); ++k)
                        if (layout.OpenGate(at + b.cells[k].offset, b.cells[k].id)) set |= 1u << k;
                    if (set && std::find(sets.begin(), sets.end(), set) == sets.end())
                        sets.push_back(set);
                    cover |= set;
                }
            deliverable_.push_back(std::move(sets));
            cover_.push_back(cover);
            full_.push_back(b.cells.size() >= 32 ? ~0u : (1u << b.cells.size()) - 1u);
        }
    }

    // A lower bound on the drops still needed: a block still in play needs one drop when a
    // single place sends all its remaining cups out, two or more otherwise. -1 when some cup
    // can never leave (the state is a dead end).
    int Estimate(std::uint32_t index) const {
        int total = 0;
        for (std::size_t k = 0; k < width_; ++k) {
            const std::uint64_t w = keys_[index * width_ + k];
            if (w == kGone) continue;
            const std::uint32_t remaining = full_[k] & ~static_cast<std::uint32_t>(w);
            if (remaining & ~cover_[k]) return -1;
            const auto& sets = deliverable_[k];
            const bool once = std::any_of(sets.begin(), sets.end(), [&](std::uint32_t set) {
                return (set & remaining) == remaining;
            });
            total += once ? 1 : 2;
        }
        return total;
    }

    // Records a state reached by `node`: a new one, or one met before that is now reached in
    // fewer drops (it is searched again from there).
    void Add(const std::vector<std::uint64_t>& key, const Node& node) {
        const auto index = static_cast<std::uint32_t>(nodes_.size());
        keys_.insert(keys_.end(), key.begin(), key.end());
        const auto [it, fresh] = seen_.insert(index);
        if (!fresh) {
            keys_.resize(keys_.size() - width_);
            Node& known = nodes_[*it];
            if (node.g >= known.g || known.g == kDeadEnd) return;
            known = node;
            open_.push({node.g + Estimate(*it), -node.g, *it});
            return;
        }
        const int estimate = Estimate(index);
        nodes_.push_back(estimate < 0 ? Node{node.parent, kDeadEnd, node.drop} : node);
        if (estimate >= 0) open_.push({node.g + estimate, -node.g, index});
    }

    // Every drop from `state`; false when the bound is reached.
    bool Expand(std::uint32_t index, const BoardState& state) {
        const int g = nodes_[index].g;
        const BoardLayout& layout = *state.layout;
        // The cells blocks cover; the held block's own are lifted off while it moves.
        taken_.assign(layout.cells.size(), false);
        const auto cover = [&](const BlockState& b, bool on) {
            for (const BlockCell& c : b.cells)
                if (layout.IsCell(b.at + c.offset)) taken_[layout.Index(b.at + c.offset)] = on;
        };
        for (const BlockState& b : state.blocks)
            if (!b.gone) cover(b, true);
        std::vector<std::uint64_t> key(keys_.begin() + index * width_,
                                       keys_.begin() + (index + 1) * width_);
        for (std::size_t b = 0; b < width_; ++b) {
            const BlockState& block = state.blocks[b];
            if (block.gone) continue;
            cover(block, false);
            const auto reached = reach::ReachFrom(Occupancy{layout, taken_}, Offsets(block),
                                                  block.at, layout.columns, layout.rows);
            cover(block, true);
            const std::uint64_t was = key[b];
            const auto delivered = static_cast<std::uint32_t>(was);
            for (const reach::Reached& r : reached) {
                const std::uint32_t sent = DeliveredAt(state, b, r.at);
                if (r.at == block.at && sent == 0) continue;  // picked up and put back
                const std::uint32_t now = delivered | sent;
                key[b] = now == full_[b] ? kGone : Pack(r.at, now);
                if (nodes_.size() >= maxStates_) return false;
                Add(key, Node{index, g + 1, Drop{static_cast<int>(b), block.at, r.at}});
            }
            key[b] = was;
        }
        return true;
    }

    // The board with the cells that blocks cover taken.
    struct Occupancy {
        const BoardLayout& layout;
        const std::vector<bool>& taken;
        bool IsCell(engine::Vector2Int p) const { return layout.IsCell(p); }
        bool IsFree(engine::Vector2Int p) const { return !taken[layout.Index(p)]; }
    };

    std::vector<Drop> Plan(std::uint32_t index) const {
        std::vector<Drop> plan;
        for (std::uint32_t i = index; i != 0; i = nodes_[i].parent) plan.push_back(nodes_[i].drop);
        std::reverse(plan.begin(), plan.end());
        return plan;
    }

    const BoardState& start_;
    const std::size_t width_;
    const std::size_t maxStates_;
    std::vector<std::uint64_t> keys_;  // width_ words per state, by state index
    std::vector<Node> nodes_;
    std::unordered_set<std::uint32_t, Hash, Equal> seen_;
    std::vector<std::vector<std::uint32_t>> deliverable_;  // by block
    std::vector<std::uint32_t> cover_;                     // by block: cells that can ever leave
    std::vector<std::uint32_t> full_;                      // by block: all its cells
    std::vector<bool> taken_;                              // scratch for Expand
    // (estimated total, -drops so far, state): fewest estimated drops first, deepest first
    using Open = std::tuple<int, int, std::uint32_t>;
    std::priority_queue<Open, std::vector<Open>, std::greater<>> open_;
};

}  // namespace

SolveResult Solve(const BoardState& state, std::size_t maxStates) {
    if (!state.layout) return {};
    return Search(state, maxStates).Run();
}

}  // namespace solver
