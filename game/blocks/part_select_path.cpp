// The board's path search: from a cell to the nearest reachable empty cell of the top row.
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <unordered_map>

#include "game/blocks/part_select.h"

namespace {

// A cell without a record counts as column 0. The wide result lets callers subtract two columns
// without int overflow.
long long Column(const engine::Ref<Quad>& quad) {
    const QuadInfo* record = quad ? quad->quadBaseInfo() : nullptr;
    return record ? record->MapPos.x : 0;
}

// The top row of a board; computed wide, since MapSize comes from the level file.
long long TopRow(const PartSelectInfo& info) {
    // The cast comes before the subtraction, so even the smallest int cannot overflow. A height of
    // 0 gives -1.
    return static_cast<long long>(info.MapSize.y) - 1;
}

}  // namespace

std::vector<engine::Ref<Quad>> PartSelect::FindPath(const engine::Ref<Quad>& startQuad,
                                                    bool& CanMove) {
    CanMove = false;
    const QuadInfo* start = startQuad ? startQuad->quadBaseInfo() : nullptr;
    if (!start) return {};
    if (start->MapPos.y == TopRow(info)) {
        CanMove = true;
        return {};
    }
    // Each goal gets a search of its own, nearest column first. The first reachable goal wins,
    // even when a farther column has a shorter walk.
    for (const auto& goal : getEmptyQuadsNearX(startQuad)) {
        std::vector<engine::Ref<Quad>> open{startQuad};
        std::unordered_map<const Quad*, engine::Ref<Quad>> cameFrom{{startQuad.get(), {}}};
        CostMap costSoFar{{startQuad.get(), 0.0f}};
        while (!open.empty()) {
            const engine::Ref<Quad> current = GetLowestCostQuad(open, costSoFar);
            if (!current || current == goal.get()) break;
            open.erase(std::find(open.begin(), open.end(), current));
            IQuadMap* cell = current->quadBase();
            if (!cell) continue;
            for (const auto& next : cell->LQuadCanMove()) {
                const float cost = costSoFar[current.get()] + Cost(current, next);
                auto known = costSoFar.find(next.get());
                // Steps cost the same and the cheapest cell is expanded first, so a later route is
                // never cheaper and a cell enters the open list once. The start keeps cost 0 and
                // its empty predecessor.
                if (known != costSoFar.end() && cost >= known->second) continue;
                costSoFar[next.get()] = cost;
                open.push_back(next);
                cameFrom[next.get()] = current;
            }
        }
        // Only the start was recorded, so it has no way out and the other goals would fail too.
        if (cameFrom.size() == 1) return {};
        if (!cameFrom.contains(goal.get())) continue;
        std::vector<engine::Ref<Quad>> path;
        // Walks back from the goal and leaves the start out. From (2,0) straight up to (2,2) it
        // collects (2,2), (2,1), and the reversal gives walking order.
        for (engine::Ref<Quad> step = goal; step && step != startQuad.get();
             step = cameFrom[step.get()])
            path.push_back(step);
        std::reverse(path.begin(), path.end());
        CanMove = true;
        return path;
    }
    return {};
}

std::vector<engine::Ref<Quad>> PartSelect::getEmptyQuadsNearX(const engine::Ref<Quad>& startQuad) {
    const long long topRow = TopRow(info);
    std::vector<engine::Ref<Quad>> goals;
    for (const auto& quad : _lQuad) {
        const QuadInfo* record = quad ? quad->quadBaseInfo() : nullptr;
        IQuadMap* cell = CellOf(quad);
        if (record && cell && record->MapPos.y == topRow && cell->IsEmpty()) goals.push_back(quad);
    }
    const long long startColumn = Column(startQuad);
    // Stable, so equally near goals keep their list order: from column 2, goals in columns 0, 1, 3
    // are tried as 1, 3, 0.
    std::stable_sort(goals.begin(), goals.end(), [startColumn](const auto& a, const auto& b) {
        return std::abs(Column(a) - startColumn) < std::abs(Column(b) - startColumn);
    });
    return goals;
}

// With a constant cost, a cell's total is its number of steps from the start.
float PartSelect::Cost(const engine::Ref<Quad>&, const engine::Ref<Quad>&) {
    return 1.0f;
}

engine::Ref<Quad> PartSelect::GetLowestCostQuad(const std::vector<engine::Ref<Quad>>& quads,
                                                const CostMap& costSoFar) {
    engine::Ref<Quad> lowest;
    float best = std::numeric_limits<float>::max();
    for (const auto& quad : quads) {
        auto cost = costSoFar.find(quad.get());
        if (cost == costSoFar.end()) continue;
        // The strict comparison lets the earliest entry win a tie.
        if (cost->second < best) {
            best = cost->second;
            lowest = quad;
        }
    }
    return lowest;
}
