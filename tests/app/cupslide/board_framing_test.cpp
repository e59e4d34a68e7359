/*
 * Loads the game's scene at four screen sizes and checks, for four levels each, that the gates'
 * landing points and the counter's cup point are visible below the top bar. SetUp leaves a loaded
 * scene that has run for some frames. The test then stores a level number, has the game rebuild
 * through Home, steps more frames, frames the board and projects world points through the main
 * camera.
 */
#include "app/cupslide/board_framing.h"

#include <gtest/gtest.h>

#include <string>

#include "app/cupslide/game_view.h"
#include "engine/camera/camera.h"
#include "engine/camera/screen.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/start_up_hooks.h"
#include "engine/core/transform.h"
#include "engine/prefs/player_prefs.h"
#include "engine/resources/resources.h"
#include "engine/scratch_folder.h"
#include "engine/templates/scene_loader.h"
#include "engine/ui/rect_transform.h"
#include "game/blocks/part_select.h"
#include "game/board/quad_map.h"
#include "game/data/persistent_data.h"
#include "game/flow/game_play_ctl.h"
#include "game/flow/level_ctl.h"

namespace {

struct Size {
    int width, height;
};

// The shipped scene on screens of several shapes, each level framed as the program frames it.
class BoardFramingTest : public ::testing::TestWithParam<Size> {
  protected:
    void SetUp() override {
        // Reset comes first so that no engine state of an earlier case carries over; preferences
        // go to a scratch database, as the test writes the level number.
        engine::Engine::Reset();
        engine::Resources::SetRoot(std::string(CUPSLIDE_SOURCE_DIR) + "/resources");
        engine::PlayerPrefs::Open(scratch_ / "prefs.sqlite");
        engine::Screen::SetResolution(GetParam().width, GetParam().height);
        engine::RunStartUpHooks();
        ASSERT_TRUE(engine::SceneLoader::Load("Scenes/Game"));
        // Twenty steps of 1/60 s give the scene a third of a second of game time before the test
        // starts.
        for (int i = 0; i < 20; ++i) engine::Engine::Step(1.0f / 60.0f);
    }
    void TearDown() override {
        engine::Engine::Reset();
        engine::PlayerPrefs::Close();
    }
    // Where `world` lands on the screen.
    static engine::Vector3 OnScreen(engine::Vector3 world) {
        return engine::Camera::main()->WorldToScreenPoint(world);
    }
    // The lowest pixel row of the in-game screen's top bar.
    static float BarBottom() {
        const auto* bar = engine::Engine::scene()
                              .Find("Canvas/UI/GamePlay/Content/TopBar")
                              ->GetComponent<engine::RectTransform>();
        const engine::Vector2 screen(static_cast<float>(engine::Screen::width()),
                                     static_cast<float>(engine::Screen::height()));
        // Screen rows count up from the bottom, so the rectangle's y is its lower edge.
        return bar->LayoutRect(screen)->y;
    }
    ScratchFolder scratch_;
};

TEST_P(BoardFramingTest, EveryGatesWayOutAndTheCounterStayInViewBelowTheBar) {
    for (int level : {1, 4, 7, 23}) {
        // Stored before Home is called, so that the rebuilt level is the one with this number.
        Data::PersistentData::Level.Value(level);
        // A new level, as the game builds it on next level, replay or home.
        ASSERT_TRUE(GamePlayCtl::instance);
        GamePlayCtl::instance->Home();
        for (int i = 0; i < 20; ++i) engine::Engine::Step(1.0f / 60.0f);
        const LevelCtl* ctl = cupslide::LevelOnScreen();
        ASSERT_TRUE(ctl);
        // Framing has to follow the rebuild and precede the projections, which depend on where it
        // leaves the camera.
        cupslide::FrameBoard(*engine::Camera::main(), *ctl->gameObject());

        const float top = BarBottom(), w = static_cast<float>(engine::Screen::width());
        // The bounds are strict: on a 720 x 1280 screen, x must lie between 0 and 720 and y
        // between 0 and the bar's lower edge, with the limits themselves failing.
        const auto inView = [&](engine::Vector3 world, const std::string& what) {
            const engine::Vector3 p = OnScreen(world);
            EXPECT_GT(p.x, 0.0f) << what;
            EXPECT_LT(p.x, w) << what;
            EXPECT_GT(p.y, 0.0f) << what;
            EXPECT_LT(p.y, top) << what << " (below the bar)";
        };
        int gates = 0;
        for (const QuadMap* cell : ctl->GetComponentsInChildren<QuadMap>())
            for (const GateOut& gate : cell->ItemInfo().lGateOut) {
                GateOut open;
                // GetDirOut is not const, hence the cast. A gate it returns false for is neither
                // checked nor counted; what it writes to `open` is not used.
                if (!const_cast<QuadMap*>(cell)->GetDirOut(open, gate.idType)) continue;
                // Where a cup leaving through it lands: 1.5 out, 0.5 up.
                engine::Vector3 out = cell->transform()->position() + engine::Vector3(0, 0.5f, 0);
                // Top and Bottom shift along z, the others along x: a Left gate on a cell at (2,
                // 0, 3) gives (0.5, 0.5, 3).
                switch (gate.Type) {
                    case TypeDirQuad::Top:
                        out.z += 1.5f;
                        break;
                    case TypeDirQuad::Bottom:
                        out.z -= 1.5f;
                        break;
                    case TypeDirQuad::Left:
                        out.x -= 1.5f;
                        break;
                    default:
                        out.x += 1.5f;
                        break;
                }
                inView(out, "level " + std::to_string(level) + " gate " + std::to_string(gates++));
            }
        // Without this, a level whose gates were all skipped would pass with none of them checked.
        EXPECT_GT(gates, 0);
        const engine::Transform* counter = ctl->transform()->Find("Customers/Counter/CupPoint");
        ASSERT_TRUE(counter) << "every level has the customers' counter";
        inView(counter->position(), "level " + std::to_string(level) + "'s counter");
    }
}

// Three portrait shapes, with width over height of 0.5625, 0.6 and 0.45, and a landscape one of
// about 1.77.
INSTANTIATE_TEST_SUITE_P(Screens, BoardFramingTest,
                         ::testing::Values(Size{720, 1280}, Size{480, 800}, Size{1100, 620},
                                           Size{1080, 2400}));

}  // namespace
