#include "app/cupslide/autoplay.h"

#include "app/cupslide/level_solver.h"
#include "app/cupslide/play_session.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "game/blocks/part_drag.h"
#include "game/blocks/part_select.h"
#include "game/blocks/quad_drag.h"
#include "game/board/quad_map.h"

namespace cupslide {
namespace {

// Frames to wait for a new level to settle (the blocks bind to the board 0.2 s in) and after
// each drop.
constexpr long long kSettleFrames = 20;
constexpr long long kAfterDropFrames = 4;
constexpr int kStepsPerCell = 5;

std::optional<engine::Vector2Int> GridPosition(const engine::Ref<Quad>& boardCell) {
    Quad* q = boardCell.get();
    const QuadInfo* info = q ? q->quadBaseInfo() : nullptr;
    if (!info) return std::nullopt;
    return info->MapPos;
}

// The board as the solver sees it: its cells and their open gates.
SolverBoard ReadBoard(const PartSelect& select) {
    const QuadGrid& grid = select.QuadMatrix();
    SolverBoard board;
    board.columns = grid.columns();
    board.rows = grid.rows();
    board.present.assign(static_cast<std::size_t>(board.columns * board.rows), false);
    board.gateIds.assign(board.present.size(), {});
    for (int x = 0; x < board.columns; ++x)
        for (int y = 0; y < board.rows; ++y) {
            const engine::Ref<Quad> cell = grid.At(x, y);
            QuadMap* map = cell ? cell->GetComponent<QuadMap>() : nullptr;
            if (!map) continue;
            board.present[x * board.rows + y] = true;
            // The gates of the record that the cell keeps open (those on the rim).
            for (const GateOut& gate : map->ItemInfo().lGateOut) {
                GateOut open;
                if (map->GetDirOut(open, gate.idType))
                    board.gateIds[x * board.rows + y].insert(gate.idType);
            }
        }
    return board;
}

// A block in play as the solver sees it; none when a cell of it stands over no board cell.
std::optional<SolverBlock> ReadBlock(const PartDrag& drag) {
    SolverBlock block;
    const auto& cells = drag.LQuadDrag();
    for (std::size_t k = 0; k < cells.size(); ++k) {
        const QuadDrag* cell = cells[k].get();
        const auto at = cell ? GridPosition(cell->QuadCurrent()) : std::nullopt;
        if (!at) return std::nullopt;
        if (k == 0) block.at = *at;
        block.cells.push_back({*at - block.at, cell->IdInside(), cell->isRemove()});
    }
    if (block.cells.empty()) return std::nullopt;
    return block;
}

}  // namespace

void Autoplay::BeforeFrame(long long frame, const PlaySession& session) {
    const engine::GameObject* level = session.level().root();
    if (level != level_) {
        // A new level: forget the old plan and let it settle.
        level_ = level;
        queue_ = PointerScript();
        idleFrom_ = frame + kSettleFrames;
        givenUp_ = false;
    }
    if (frame >= idleFrom_ && !givenUp_) Plan(frame, session);
    queue_.Feed(frame);
}

void Autoplay::Plan(long long frame, const PlaySession& session) {
    using Kind = PointerScript::Kind;
    queue_ = PointerScript();
    if (session.level().tally().cleared()) {
        // A tap for the next level.
        queue_.Add(frame, Kind::Down, 0.0f, 0.0f);
        queue_.Add(frame + 1, Kind::Up, 0.0f, 0.0f);
        idleFrom_ = frame + kSettleFrames;
        return;
    }
    const engine::GameObject* root = session.level().root();
    const PartSelect* select = root ? root->GetComponentInChildren<PartSelect>() : nullptr;
    if (!select) return;
    const SolverBoard board = ReadBoard(*select);
    std::vector<SolverBlock> blocks;
    for (const PartDrag* drag : root->GetComponentsInChildren<PartDrag>())
        if (!drag->isDone())
            if (auto block = ReadBlock(*drag)) blocks.push_back(std::move(*block));
    const auto move = FirstMoveToClear(board, blocks);
    if (!move) {
        engine::Debug::LogWarning("cupslide: autoplay finds no way to clear level " +
                                  std::to_string(session.level().level()) + " from here");
        givenUp_ = true;
        return;
    }
    const auto world = [&](engine::Vector2Int p) {
        return select->QuadMatrix().At(p.x, p.y)->transform()->position();
    };
    long long f = frame;
    engine::Vector3 at = world(move->path.front());
    queue_.Add(f++, Kind::Down, at.x, at.z);
    for (std::size_t i = 1; i < move->path.size(); ++i) {
        const engine::Vector3 from = at, to = world(move->path[i]);
        for (int s = 1; s <= kStepsPerCell; ++s) {
            const float t = static_cast<float>(s) / kStepsPerCell;
            queue_.Add(f++, Kind::Move, from.x + (to.x - from.x) * t, from.z + (to.z - from.z) * t);
        }
        at = to;
    }
    queue_.Add(f++, Kind::Up, at.x, at.z);
    idleFrom_ = f + kAfterDropFrames;
}

}  // namespace cupslide
