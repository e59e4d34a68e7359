/*
 * Turns the solver's answer into timed pointer events. Each call plans at most one drop, feeds the
 * queue for the current frame and counts the release. While a drop is under way idleFrom_ holds
 * planning back; afterwards the scene is read afresh.
 */
#include "app/cupslide/autoplay.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "game/blocks/part_drag.h"
#include "game/blocks/part_select.h"
#include "game/blocks/quad_drag.h"
#include "game/solver/scene_state.h"
#include "game/solver/solve.h"

namespace cupslide {
namespace {

// Frames to wait after each drop.
constexpr long long kAfterDropFrames = 4;
constexpr int kStepsPerCell = 5;

}  // namespace

void Autoplay::BeforeFrame(long long frame, const engine::GameObject& level) {
    // Planning comes before feeding because a new plan puts its press on this same frame.
    if (frame >= idleFrom_ && !givenUp_) Plan(frame, level);
    queue_.Feed(frame);
    if (frame == releaseAt_) ++drops_;
}

void Autoplay::Plan(long long frame, const engine::GameObject& level) {
    using Kind = PointerScript::Kind;
    queue_ = PointerScript();
    const engine::GameObject* root = &level;
    const PartSelect* select = root ? root->GetComponentInChildren<PartSelect>() : nullptr;
    // idleFrom_ stays as it was, so the next call tries again.
    if (!select) return;
    std::vector<const PartDrag*> drags;
    for (const PartDrag* drag : root->GetComponentsInChildren<PartDrag>()) drags.push_back(drag);
    const auto state = solver::ReadSceneState(*select, drags);
    const auto solved = state ? solver::Solve(*state) : solver::SolveResult{};
    if (!solved.plan || solved.plan->empty()) {
        engine::Debug::LogWarning("cupslide: autoplay finds no way to clear " + level.name() +
                                  " from here");
        // Nothing resets this, so one missing or empty plan ends planning for this object's life.
        givenUp_ = true;
        return;
    }
    const solver::Drop& drop = solved.plan->front();
    const auto path = solver::WalkTo(*state, static_cast<std::size_t>(drop.block), drop.to);
    const auto world = [&](engine::Vector2Int p) {
        return select->QuadMatrix().At(p.x, p.y)->transform()->position();
    };
    long long f = frame;
    engine::Vector3 at = world(path.front());
    queue_.Add(f++, Kind::Down, at.x, at.z);
    for (std::size_t i = 1; i < path.size(); ++i) {
        const engine::Vector3 from = at, to = world(path[i]);
        // From x 0 to 1 the moves land on 0.2, 0.4, 0.6, 0.8 and 1, so the last one reaches the
        // cell.
        for (int s = 1; s <= kStepsPerCell; ++s) {
            const float t = static_cast<float>(s) / kStepsPerCell;
            queue_.Add(f++, Kind::Move, from.x + (to.x - from.x) * t, from.z + (to.z - from.z) * t);
        }
        at = to;
    }
    releaseAt_ = f;
    queue_.Add(f++, Kind::Up, at.x, at.z);
    // Planned at frame 10 over two cells: press 10, moves 11 to 15, release 16, next plan 21.
    idleFrom_ = f + kAfterDropFrames;
}

}  // namespace cupslide
