// Long runs of the real game flow over the shipped levels, headless: 1,000 level loads in a row
// must not grow the process, and 10,000 random drags and drops must keep the board and the
// counts consistent after every single drop.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/camera/screen.h"
#include "game/blocks/quad_drag.h"
#include "game/board/quad_map.h"
#include "game_flow_fixture.h"

// The sanitizer build holds freed memory back on purpose (and checks for leaks itself), so
// resident memory tells nothing there; and as it checks every access, ten times slower, it
// runs a tenth of each soak: a bad access shows the first time it happens. The normal build
// runs them in full.
#if defined(__SANITIZE_ADDRESS__)
#define CUPSLIDE_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CUPSLIDE_ADDRESS_SANITIZER 1
#endif
#endif

namespace {

#ifdef CUPSLIDE_ADDRESS_SANITIZER
constexpr int kShare = 10;
#else
constexpr int kShare = 1;
#endif
constexpr int kLoads = 1000 / kShare;
constexpr int kDrops = 10000 / kShare;

// Resident memory of this process in bytes.
long ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

class SoakTest : public GameFlowFixture {
  protected:
    void SetUp() override {
        GameFlowFixture::SetUp();
        engine::Screen::SetResolution(1080, 1920);
        LevelDataLoad::LoadData();
        for (const auto& file : std::filesystem::directory_iterator(engine::Resources::Root() / "Data"))
            if (file.path().extension() == ".txt") levels_.push_back(std::stoi(file.path().stem()));
        std::sort(levels_.begin(), levels_.end());
        LoadScene("", PointerDrag(0.0f, 0.0f));
        Frames(2);
    }

    // Builds level `number` in place of the current one, lets its blocks bind to the board and
    // starts play with the camera high over the board's middle.
    void Load(int number) {
        loader().LoadMap(number);
        Frames(1);  // the old level goes at the end of this frame
        Seconds(0.3f);
        float minX = 1e9f, maxX = -1e9f, minZ = 1e9f, maxZ = -1e9f;
        for (QuadMap* cell : level().GetComponentsInChildren<QuadMap>()) {
            const auto p = cell->transform()->position();
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minZ = std::min(minZ, p.z), maxZ = std::max(maxZ, p.z);
        }
        const float extent = std::max(maxX - minX, maxZ - minZ) + 2.0f;
        engine::Camera::main()->transform()->position(
            {(minX + maxX) / 2, extent * 2.2f, (minZ + maxZ) / 2});
        Call("Play", true);
        Seconds(0.2f);
    }

    static engine::Vector3 OnScreen(engine::Vector3 world) {
        return engine::Camera::main()->WorldToScreenPoint(world);
    }

    // A press on a random cell of a random block still in play, a slide of one to four cells
    // along a random axis in one to twelve moves (one a frame: a flick goes several cells in
    // one), and a release.
    void RandomDrag(std::mt19937& random) {
        std::vector<PartDrag*> inPlay;
        for (const auto& block : level().lPartDrag())
            if (block && !block->isDone()) inPlay.push_back(block.get());
        if (inPlay.empty()) return;
        PartDrag* block = inPlay[random() % inPlay.size()];
        const auto& cells = block->LQuadDrag();
        const auto& cell = cells[random() % cells.size()];
        if (!cell) return;
        const engine::Vector3 from = cell->transform()->position();
        const float cellsAway = static_cast<float>(1 + random() % 4) * (random() % 2 ? 1.0f : -1.0f);
        const engine::Vector3 step =
            random() % 2 ? engine::Vector3(cellsAway, 0, 0) : engine::Vector3(0, 0, cellsAway);
        const int moves = 1 + static_cast<int>(random() % 12);
        auto p = OnScreen(from);
        engine::Input::FeedPointerDown(p.x, p.y, 0);
        Frames(1);
        for (int i = 1; i <= moves; ++i) {
            p = OnScreen(from + step * (static_cast<float>(i) / moves));
            engine::Input::FeedPointerMove(p.x, p.y);
            Frames(1);
        }
        engine::Input::FeedPointerUp(p.x, p.y, 0);
        Frames(1);
    }

    // No board cell holds two block cells, every cell of a block in play sits on the board cell
    // it holds, and every count is the number of cups of its content id still on the board.
    void ExpectConsistent(int number, int drop) {
        std::map<const Quad*, const QuadDrag*> holder;
        std::map<int, int> cupsLeft;
        for (const auto& block : level().lPartDrag()) {
            if (!block) continue;
            for (const auto& cell : block->LQuadDrag()) {
                if (!cell) continue;
                if (!cell->isRemove()) ++cupsLeft[cell->IdInside()];
                if (block->isDone()) continue;
                const Quad* board = cell->QuadCurrent().get();
                ASSERT_NE(board, nullptr) << "level " << number << ", drop " << drop;
                ASSERT_TRUE(holder.emplace(board, cell.get()).second)
                    << "level " << number << ", drop " << drop << ": two block cells on board cell "
                    << board->gameObject()->name();
                const auto at = cell->transform()->position();
                const auto under = board->transform()->position();
                ASSERT_LT(std::abs(at.x - under.x) + std::abs(at.z - under.z), 1e-3f)
                    << "level " << number << ", drop " << drop << ": a cell of "
                    << block->gameObject()->name() << " at (" << at.x << ", " << at.z
                    << ") holds the board cell at (" << under.x << ", " << under.z << ")";
            }
        }
        for (const auto& count : level().idAndNums())
            ASSERT_EQ(count->NumCount, cupsLeft[count->id])
                << "level " << number << ", drop " << drop << ", content " << count->id;
    }

    std::vector<int> levels_;
};

TEST_F(SoakTest, LevelLoadsInARowKeepTheProcessAtItsSize) {
    static_assert(kLoads > 10);
    ASSERT_FALSE(levels_.empty());
    [[maybe_unused]] long afterTen = 0;
    for (int load = 1; load <= kLoads; ++load) {
        loader().LoadMap(levels_[load % levels_.size()]);
        Frames(1);  // the level before goes at the end of the frame
        if (load == 10) afterTen = ResidentBytes();
        log_.Clear();
    }
    EXPECT_EQ(levelControllers().size(), 1u);
    // In the browser build the figure is node's own resident size, which its JavaScript heap
    // moves by megabytes whatever the game does, and WebAssembly memory never shrinks.
#if !defined(CUPSLIDE_ADDRESS_SANITIZER) && !defined(__EMSCRIPTEN__)
    EXPECT_LE(ResidentBytes() - afterTen, 2l << 20)
        << "after the first 10 loads " << afterTen << " bytes, after " << kLoads << " "
        << ResidentBytes();
#endif
}

TEST_F(SoakTest, RandomDropsKeepTheBoardAndTheCountsConsistent) {
    ASSERT_FALSE(levels_.empty());
    std::mt19937 random(1223);
    constexpr int kDropsPerLevel = 40;
    int drop = 0;
    for (std::size_t next = 0; drop < kDrops; ++next) {
        const int number = levels_[next % levels_.size()];
        Load(number);
        log_.Clear();
        for (int here = 0; here < kDropsPerLevel && drop < kDrops; ++here, ++drop) {
            RandomDrag(random);
            ExpectConsistent(number, drop);
            if (HasFatalFailure()) return;
            ASSERT_LE(Logged("Win") + Logged("Lose"), 1) << "level " << number << ", drop " << drop;
        }
    }
}

}  // namespace
