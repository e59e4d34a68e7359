/*
 * Runs the game in a real window and checks what it draws, or in two tests what it prints. For the
 * picture tests the game saves its last frame as a PNG. To know where a control should be in it,
 * SceneLayout loads the same scene at the same size inside the test process and repeats the
 * script's taps and keys. The layout gives a point and a colour, and Png compares the picture
 * there. The engine's state is global, so only one SceneLayout may be alive at a time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/cupslide/ui_controls.h"
#include "engine/camera/screen.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/scene.h"
#include "engine/core/start_up_hooks.h"
#include "engine/prefs/player_prefs.h"
#include "engine/resources/resources.h"
#include "engine/scratch_folder.h"
#include "engine/templates/scene_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ui/stick_show_count.h"
#include "program_run.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace {

// Used both for the game's window and for SceneLayout's screen. The two must agree, or positions
// from the layout would not fit the picture.
constexpr int kWidth = 480, kHeight = 800;
// Orange, the colour of content id 0 (the first level's first cups).
const engine::Color kOrange = engine::Color(0xE6 / 255.0f, 0x9F / 255.0f, 0x00 / 255.0f);
// The game scene's camera background, #35656B.
const engine::Color kBackground = engine::Color(0x35 / 255.0f, 0x65 / 255.0f, 0x6B / 255.0f);

// A picture as three bytes per pixel with the top row first, while the engine's screen positions
// count from the bottom.
struct Png {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;

    static Png Read(const std::filesystem::path& file) {
        Png png;
        int channels = 0;
        // The 3 asks for red, green and blue whatever the file holds; `channels` receives the
        // file's own count and is not used.
        unsigned char* data = stbi_load(file.c_str(), &png.width, &png.height, &channels, 3);
        // An unreadable file gives an empty picture, which the callers' size checks then report.
        if (!data) return png;
        png.rgb.assign(data, data + static_cast<std::size_t>(png.width) * png.height * 3);
        stbi_image_free(data);
        return png;
    }
    // Whether the pixel at `p` (screen pixels from the bottom left) is `c`, give or take.
    bool Is(engine::Vector2 p, engine::Color c, int tolerance = 14) const {
        // Turns the row over: in a picture 800 high, p.y = 0 is row 799 and p.y = 799 is row 0.
        const int x = static_cast<int>(p.x), y = height - 1 - static_cast<int>(p.y);
        // A point outside the picture counts as no match and never reaches the array.
        if (x < 0 || y < 0 || x >= width || y >= height) return false;
        // For width 480, the pixel at x = 10 in row 2 starts at byte (2 * 480 + 10) * 3 = 2910.
        const unsigned char* px = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
        const float want[3] = {c.r, c.g, c.b};
        // Each channel is compared by itself and alpha is left out. Orange's red is 230, so with a
        // tolerance of 14 anything from 216 to 244 passes.
        for (int i = 0; i < 3; ++i)
            if (std::abs(px[i] - static_cast<int>(std::lround(want[i] * 255.0f))) > tolerance)
                return false;
        return true;
    }
    // How many pixels of `r` are `c`.
    int Count(const engine::Rect& r, engine::Color c) const {
        int n = 0;
        // The rectangle is cut to whole pixels, with its top and right edges left out. The
        // tolerance of 40 is wider than Is has by default, so that pixels of thin digits blended
        // with what lies behind them still count.
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x)
                n += Is({static_cast<float>(x), static_cast<float>(y)}, c, 40) ? 1 : 0;
        return n;
    }
};

// The game scene laid out on a screen of the window's size, as the program starts it, to say
// where its controls and labels are drawn.
class SceneLayout {
  public:
    // Clears whatever an earlier layout left in the engine first. The resource root has to be set
    // before the scene can be loaded by name. The 60 frames then give the scene one second of game
    // time to start and settle.
    explicit SceneLayout(const std::filesystem::path& store) {
        engine::Engine::Reset();
        engine::Resources::SetRoot(std::string(CUPSLIDE_SOURCE_DIR) + "/resources");
        engine::PlayerPrefs::Open(store);
        engine::Screen::SetResolution(kWidth, kHeight);
        engine::RunStartUpHooks();
        ok_ = engine::SceneLoader::Load("Scenes/Game");
        Frames(60);
    }
    // Takes the scene down while the store is still open, and closes the store last.
    ~SceneLayout() {
        engine::Engine::Reset();
        engine::PlayerPrefs::Close();
    }
    bool ok() const { return ok_; }
    // Steps by a fixed sixtieth of a second, so 60 frames are one second of game time however fast
    // the test runs.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Step(1.0f / 60.0f);
    }
    // Taps the control that calls `method`, as the program's scripts do.
    bool Tap(const char* method) {
        // Looks the control up before pressing, as the tap may hide it. The frame between press
        // and release lets the engine see them as two separate moments, and the 60 after it let
        // the next screen settle. Returns false, with nothing fed, when the control is not found.
        const auto at = cupslide::ControlCentre(method);
        if (!at) return false;
        engine::Input::FeedPointerDown(at->x, at->y);
        Frames(1);
        engine::Input::FeedPointerUp(at->x, at->y);
        Frames(60);
        return true;
    }
    // Accepts null, so a failed lookup can be passed straight in and comes out as no rectangle.
    static std::optional<engine::Rect> RectOf(const engine::Component* c) {
        const auto* rt = c ? c->GetComponent<engine::RectTransform>() : nullptr;
        return rt ? rt->ScreenRect() : std::nullopt;
    }
    // A point inside a control, away from its label in the middle.
    static std::optional<engine::Vector2> BesideLabel(const char* method) {
        const auto r = RectOf(cupslide::FindControl(method));
        if (!r) return std::nullopt;
        // Goes 8% of the width in from the left edge at half height: a control at x = 100 and 200
        // wide gives x = 116.
        return engine::Vector2(r->x + r->width * 0.08f, r->center().y);
    }
    // Reads the colour from the laid-out scene, so a change of the control's colour there does not
    // break the tests.
    static engine::Color ImageColour(const char* method) {
        const engine::Button* b = cupslide::FindControl(method);
        const auto* image = b ? b->GetComponent<engine::Image>() : nullptr;
        return image ? image->color : engine::Color::clear();
    }
    static const engine::Text* Clock() {
        // Finds the clock by its full path, so renaming or moving an object on that path makes
        // this return null.
        engine::GameObject* clock =
            engine::Engine::scene().Find("Canvas/UI/GamePlay/Content/TopBar/Clock");
        return clock ? clock->GetComponent<engine::Text>() : nullptr;
    }
    // Goes through the root objects in order and stops at the first badge that has a "Swatch"
    // child.
    static const engine::Image* FirstBadgeSwatch() {
        for (engine::GameObject* root : engine::Engine::scene().GetRootGameObjects())
            for (auto* badge : root->GetComponentsInChildren<UI::Panel::StickShowCount>())
                if (engine::Transform* swatch = badge->transform()->Find("Swatch"))
                    return swatch->GetComponent<engine::Image>();
        return nullptr;
    }

  private:
    bool ok_ = false;
};

class WindowTest : public ::testing::Test {
  protected:
    // A skip in SetUp also keeps the test body from running.
    void SetUp() override {
        if (!CanOpenWindows()) GTEST_SKIP() << "no display and no xvfb-run";
    }
    // The program in a window of the test's size, with `script`, until it ends; its last frame.
    Png Shoot(const std::string& name, const std::string& script) {
        // Script, picture and profile all take their name from `name`, so two shots in one test
        // would not disturb each other.
        const auto file = scratch_.Write(name + ".txt", script);
        const auto shot = scratch_ / (name + ".png");
        // No --frames is passed, so the run ends shortly after the script's last event, and that
        // event decides when the picture is taken. This is why scripts add a late key: one at 100
        // leaves about a second after a tap at 40.
        const ProgramRun run =
            RunGame({"--prefs", (scratch_ / (name + ".sqlite")).string(), "--width",
                     std::to_string(kWidth), "--height", std::to_string(kHeight), "--script",
                     file.string(), "--screenshot", shot.string()},
                    Display::Window);
        // These are EXPECT and not ASSERT because a fatal assertion can only be used in a function
        // returning void.
        EXPECT_EQ(run.exitCode, 0) << run.output;
        const Png png = Png::Read(shot);
        EXPECT_EQ(png.width, kWidth) << run.output;
        EXPECT_EQ(png.height, kHeight);
        return png;
    }
    ScratchFolder scratch_;
};

// Both ways of smoothing edges put the same picture on the screen.
class WindowPictureTest : public WindowTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(WindowPictureTest, ScreenshotShowsTheBoardInTheMiddleOfTheWindow) {
    const auto script = scratch_.Write("play.txt", "40 tap UiMenu.ClickPlay\n100 key Space\n");
    const auto shot = scratch_ / "board.png";
    const ProgramRun run =
        RunGame({"--prefs", (scratch_ / "prefs.sqlite").string(), "--width", std::to_string(kWidth),
                 "--height", std::to_string(kHeight), "--antialiasing", GetParam(), "--script",
                 script.string(), "--screenshot", shot.string()},
                Display::Window);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Png png = Png::Read(shot);
    ASSERT_EQ(png.width, kWidth) << run.output;
    ASSERT_EQ(png.height, kHeight);
    // What is drawn in the lower half, below the customers' counter, is the board: in the
    // middle across, and clear of the window's edges, where the cups leaving through its gates
    // go.
    int left = png.width, right = -1, bottom = -1;
    // Here y counts rows from the top, so the lower half starts at height / 2; it is turned back
    // for Is, which counts from the bottom. Anything more than 3 off the background counts as
    // drawn.
    for (int y = png.height / 2; y < png.height; ++y)
        for (int x = 0; x < png.width; ++x)
            if (!png.Is({static_cast<float>(x), static_cast<float>(png.height - 1 - y)},
                        kBackground, 3)) {
                left = std::min(left, x), right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
    // `right` is still -1 if no pixel differed, and the checks below would then mean nothing.
    ASSERT_GE(right, 0) << "nothing drawn in the lower half";
    // In a window of 480 by 800, the drawn part's middle must lie within 8 pixels of 240, its
    // width must exceed 120, and it must stay between 48 and 432 across and above row 760.
    EXPECT_NEAR((left + right) / 2.0, png.width / 2.0, 8.0);
    EXPECT_GT(right - left, png.width / 4) << "the board is large enough to play on";
    EXPECT_GT(left, png.width / 10) << "room for the cups that leave on the left";
    EXPECT_LT(right, png.width * 9 / 10) << "and on the right";
    EXPECT_LT(bottom, png.height * 19 / 20) << "and at the bottom";
}

// Runs the test once for each value, which GetParam passes to --antialiasing.
INSTANTIATE_TEST_SUITE_P(Antialiasing, WindowPictureTest, ::testing::Values("msaa", "smooth"));

// The timings differ from run to run, so only their labels are checked; the frame count is fixed
// by --frames.
TEST_F(WindowTest, StatsArePrintedAtExit) {
    const ProgramRun run =
        RunGame({"--prefs", (scratch_ / "prefs.sqlite").string(), "--frames", "15", "--stats"},
                Display::Window);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.Says("stats: frames 15")) << run.output;
    for (const char* line : {"stats: frame ms mean ", "stats: draw calls per frame ",
                             "stats: start to first frame ms ", "stats: peak resident MiB "})
        EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
}

TEST_F(WindowTest, TheMenuShowsItsPlayControl) {
    const Png png = Shoot("menu", "30 key Space\n");
    SceneLayout layout(scratch_ / "layout.sqlite");
    ASSERT_TRUE(layout.ok());
    const auto play = SceneLayout::BesideLabel("UiMenu.ClickPlay");
    ASSERT_TRUE(play);
    EXPECT_TRUE(png.Is(*play, SceneLayout::ImageColour("UiMenu.ClickPlay")));
}

// The picture and the layout must reach the same screen, so the layout repeats the script's tap
// before anything is looked up.
TEST_F(WindowTest, ALevelInPlayShowsTheClockAndACounterBadgeInItsContentsColour) {
    const Png png = Shoot("play", "40 tap UiMenu.ClickPlay\n100 key Space\n");
    SceneLayout layout(scratch_ / "layout.sqlite");
    ASSERT_TRUE(layout.ok());
    ASSERT_TRUE(layout.Tap("UiMenu.ClickPlay"));
    const engine::Text* clock = SceneLayout::Clock();
    ASSERT_TRUE(clock);
    const auto clockRect = SceneLayout::RectOf(clock);
    ASSERT_TRUE(clockRect);
    // Counts pixels in the clock's own colour instead of testing one point, since where the
    // strokes fall depends on the digits shown.
    EXPECT_GT(png.Count(*clockRect, clock->color), 40) << "the clock's digits are drawn";

    const engine::Image* swatch = SceneLayout::FirstBadgeSwatch();
    ASSERT_TRUE(swatch);
    // First the layout must give the badge the right colour, then the picture must show that
    // colour at the same place.
    EXPECT_EQ(swatch->color, kOrange) << "level 1 counts its orange cups first";
    const auto badge = SceneLayout::RectOf(swatch);
    ASSERT_TRUE(badge);
    EXPECT_TRUE(png.Is(badge->center(), kOrange));
}

TEST_F(WindowTest, TheEndScreenShowsItsNextControlAfterAWin) {
    // Key 1 wins the level.
    const Png png = Shoot("end", "40 tap UiMenu.ClickPlay\n100 key 1\n");
    SceneLayout layout(scratch_ / "layout.sqlite");
    ASSERT_TRUE(layout.ok());
    ASSERT_TRUE(layout.Tap("UiMenu.ClickPlay"));
    // The layout has to win as the script does, or the next control would not be shown there. As
    // in Tap, a frame passes between key down and key up.
    engine::Input::FeedKeyDown(engine::KeyCode::Alpha1);
    layout.Frames(1);
    engine::Input::FeedKeyUp(engine::KeyCode::Alpha1);
    layout.Frames(60);
    const auto next = SceneLayout::BesideLabel("GamePlayCtl.NextLevel");
    ASSERT_TRUE(next);
    EXPECT_TRUE(png.Is(*next, SceneLayout::ImageColour("GamePlayCtl.NextLevel")));
}

TEST_F(WindowTest, TheTimeOutScreenShowsItsRetryControlAfterALoss) {
    // Key 2 loses the level, as the clock running out does.
    const Png png = Shoot("timeout", "40 tap UiMenu.ClickPlay\n100 key 2\n");
    SceneLayout layout(scratch_ / "layout.sqlite");
    ASSERT_TRUE(layout.ok());
    ASSERT_TRUE(layout.Tap("UiMenu.ClickPlay"));
    // Repeats the script's loss in the layout, so that the retry control is shown when it is
    // looked up.
    engine::Input::FeedKeyDown(engine::KeyCode::Alpha2);
    layout.Frames(1);
    engine::Input::FeedKeyUp(engine::KeyCode::Alpha2);
    layout.Frames(60);
    const auto retry = SceneLayout::BesideLabel("GamePlayCtl.Replay");
    ASSERT_TRUE(retry);
    EXPECT_TRUE(png.Is(*retry, SceneLayout::ImageColour("GamePlayCtl.Replay")));
}

// Drags name board cells and not pixels, so the events used in the headless tests also work in a
// window of another size. There is no --frames, so exit code 0 shows that the run ended by itself;
// one stopped by the time limit would give 124.
TEST_F(WindowTest, ScriptedPlayInTheWindowDeliversACupAndTheRunEndsAfterTheScript) {
    const auto script =
        scratch_.Write("drag.txt", "40 tap UiMenu.ClickPlay\n80 drag 2 3 0 3\n95 drag 0 3 0 2\n");
    const ProgramRun run = RunGame({"--prefs", (scratch_ / "prefs.sqlite").string(), "--width",
                                    "400", "--height", "640", "--script", script.string()},
                                   Display::Window);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.Says("screen in-game, level =====Level1=====")) << run.output;
    EXPECT_TRUE(run.Says("cups to go 0:0 1:1")) << run.output;
}

}  // namespace
