// The solver and the game's own components must agree on every drop: on many small random
// boards, each drop the solver makes is played through the drag controller by pointer input,
// and the board the components then show is the one the solver predicted.
#include <random>

#include "blocks/board_fixture.h"
#include "game/solver/board_state.h"
#include "game/solver/scene_state.h"
#include "solver_boards.h"

namespace {

class DropAgreementTest : public BoardFixture {
  protected:
    // A random board of at most 5 x 5 with a few holes, gates on rim sides and up to four
    // blocks of one to three cells, built with the game's templates.
    void BuildRandomBoard(std::mt19937& rng) {
        const auto pick = [&](int lo, int hi) {
            return std::uniform_int_distribution<int>(lo, hi)(rng);
        };
        const int w = pick(2, 5), h = pick(2, 5);
        std::vector<BoardCell> cells;
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y)
                if (pick(0, 9) > 0 || (x == 0 && y == 0)) cells.push_back({x, y, {}});
        const auto isCell = [&](int x, int y) {
            for (const auto& c : cells)
                if (c.x == x && c.y == y) return true;
            return false;
        };
        for (auto& c : cells)
            for (TypeDirQuad side : reach::kSides) {
                const auto n = engine::Vector2Int{c.x, c.y} + reach::StepOf(side);
                // Mostly rim sides; now and then one that faces a neighbour and must not count.
                if (pick(0, 5) == 0 && (!isCell(n.x, n.y) || pick(0, 3) == 0))
                    c.gates.push_back({side, pick(0, 2)});
            }
        BuildBoard({w, h}, cells);
        std::vector<std::pair<int, int>> taken;
        const auto free = [&](int x, int y) {
            if (!isCell(x, y)) return false;
            for (const auto& t : taken)
                if (t.first == x && t.second == y) return false;
            return true;
        };
        const int blocks = pick(1, 4);
        for (int b = 0; b < blocks; ++b) {
            for (int attempt = 0; attempt < 20; ++attempt) {
                const int x = pick(0, w - 1), y = pick(0, h - 1);
                std::vector<BlockCell> shape{{x, y, pick(0, 2)}};
                for (int more = pick(0, 2); more > 0; --more) {
                    const auto& last = shape.back();
                    const auto step = reach::StepOf(reach::kSides[pick(0, 3)]);
                    shape.push_back({last.x + step.x, last.y + step.y, pick(0, 2)});
                }
                bool fits = true;
                for (std::size_t i = 0; i < shape.size(); ++i) {
                    fits = fits && free(shape[i].x, shape[i].y);
                    for (std::size_t j = 0; j < i; ++j)
                        fits = fits && !(shape[i].x == shape[j].x && shape[i].y == shape[j].y);
                }
                if (!fits) continue;
                for (const auto& c : shape) taken.push_back({c.x, c.y});
                BuildBlock(shape);
                break;
            }
        }
        InitBlocks();
        AddCameraAndDrag({(w - 1) * 0.5f, 0.0f, (h - 1) * 0.5f});
        board_ = level_->GetComponentInChildren<PartSelect>();
    }

    std::optional<solver::BoardState> SceneState() const {
        std::vector<const PartDrag*> drags(blocks_.begin(), blocks_.end());
        return solver::ReadSceneState(*board_, drags);
    }

    // Walks the block standing at the start of `walk` along it a fifth of a cell per frame and lets
    // go, as a player would.
    void Play(const std::vector<engine::Vector2Int>& walk) {
        const auto world = [&](engine::Vector2Int p) {
            return engine::Vector3{static_cast<float>(p.x), 0.0f, static_cast<float>(p.y)};
        };
        engine::Vector3 at = world(walk.front());
        Down(at.x, at.z);
        for (std::size_t i = 1; i < walk.size(); ++i) {
            const engine::Vector3 to = world(walk[i]);
            for (int s = 1; s <= 5; ++s) {
                const float t = s / 5.0f;
                MoveTo(at.x + (to.x - at.x) * t, at.z + (to.z - at.z) * t);
            }
            at = to;
        }
        Up(at.x, at.z);
    }

    PartSelect* board_ = nullptr;
};

bool Same(const solver::BoardState& a, const solver::BoardState& b) {
    if (a.blocks.size() != b.blocks.size()) return false;
    for (std::size_t i = 0; i < a.blocks.size(); ++i) {
        const auto &x = a.blocks[i], &y = b.blocks[i];
        if (x.gone != y.gone) return false;
        if (x.gone) continue;
        if (x.at != y.at || x.cells.size() != y.cells.size()) return false;
        for (std::size_t k = 0; k < x.cells.size(); ++k)
            if (x.cells[k].delivered != y.cells[k].delivered ||
                x.cells[k].offset != y.cells[k].offset || x.cells[k].id != y.cells[k].id)
                return false;
    }
    return true;
}

TEST_F(DropAgreementTest, EverySolverDropGivesTheSameBoardInTheGamesComponents) {
    int drops = 0, deliveries = 0;
    for (unsigned seed = 1; seed <= 80; ++seed) {
        TearDown();
        SetUp();
        blocks_.clear();
        std::mt19937 rng(seed);
        BuildRandomBoard(rng);
        auto state = SceneState();
        ASSERT_TRUE(state) << "seed " << seed;
        for (int step = 0; step < 6 && !state->Cleared(); ++step) {
            // A random block still in play and a random place it reaches, a delivering one
            // half of the time when there is one.
            std::vector<std::size_t> live;
            for (std::size_t b = 0; b < state->blocks.size(); ++b)
                if (!state->blocks[b].gone) live.push_back(b);
            const std::size_t b = live[rng() % live.size()];
            const auto reached = solver::Reach(*state, b);
            std::vector<engine::Vector2Int> sending;
            for (const auto& r : reached)
                if (solver::DeliveredAt(*state, b, r.at)) sending.push_back(r.at);
            const engine::Vector2Int to = !sending.empty() && rng() % 2
                                              ? sending[rng() % sending.size()]
                                              : reached[rng() % reached.size()].at;
            const solver::Drop drop{static_cast<int>(b), state->blocks[b].at, to};
            const auto predicted = solver::NextState(*state, drop);
            ASSERT_TRUE(predicted);
            Play(solver::WalkTo(*state, b, to));
            const auto shown = SceneState();
            ASSERT_TRUE(shown) << "seed " << seed;
            ASSERT_TRUE(Same(*predicted, *shown)) << "seed " << seed << ", block " << b << " to ("
                                                  << to.x << "," << to.y << ")\nbefore:\n"
                                                  << Describe(*state) << "solver:\n"
                                                  << Describe(*predicted) << "game:\n"
                                                  << Describe(*shown);
            deliveries += state->CupsLeft() - predicted->CupsLeft();
            ++drops;
            state = predicted;
        }
    }
    // The boards must exercise both rules, not just walk blocks about.
    EXPECT_GT(drops, 200);
    EXPECT_GT(deliveries, 60);
}

}  // namespace
