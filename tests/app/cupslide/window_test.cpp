#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/scratch_folder.h"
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

// The game scene's camera background, #35656B.
constexpr int kBackground[3] = {0x35, 0x65, 0x6B};

struct Png {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;

    static Png Read(const std::filesystem::path& file) {
        Png png;
        int channels = 0;
        unsigned char* data = stbi_load(file.c_str(), &png.width, &png.height, &channels, 3);
        if (!data) return png;
        png.rgb.assign(data, data + static_cast<std::size_t>(png.width) * png.height * 3);
        stbi_image_free(data);
        return png;
    }
    // Pixel (x, y) from the top left.
    bool IsBackground(int x, int y) const {
        const unsigned char* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
        for (int i = 0; i < 3; ++i)
            if (std::abs(p[i] - kBackground[i]) > 3) return false;
        return true;
    }
};

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!CanOpenWindows()) GTEST_SKIP() << "no display and no xvfb-run";
    }
    ScratchFolder scratch_;
};

// Both ways of smoothing edges put the same picture on the screen.
class WindowPictureTest : public WindowTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(WindowPictureTest, ScreenshotShowsTheBoardInTheMiddleOfTheWindow) {
    const auto shot = scratch_ / "board.png";
    const ProgramRun run =
        RunGame({"--prefs", (scratch_ / "prefs.sqlite").string(), "--frames", "20", "--width",
                 "480", "--height", "800", "--antialiasing", GetParam(), "--screenshot",
                 shot.string()},
                Display::Window);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Png png = Png::Read(shot);
    ASSERT_EQ(png.width, 480) << run.output;
    ASSERT_EQ(png.height, 800);
    // What is drawn below the heading (the top eighth) is the board: in the middle across, and
    // clear of the window's edges, where the cups leaving through its gates go.
    int left = png.width, right = -1, top = png.height, bottom = -1;
    for (int y = png.height / 8; y < png.height; ++y)
        for (int x = 0; x < png.width; ++x)
            if (!png.IsBackground(x, y)) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    ASSERT_GE(right, 0) << "nothing drawn below the heading";
    EXPECT_NEAR((left + right) / 2.0, png.width / 2.0, 8.0);
    EXPECT_GT(right - left, png.width / 4) << "the board is large enough to play on";
    EXPECT_GT(left, png.width / 10) << "room for the cups that leave on the left";
    EXPECT_LT(right, png.width * 9 / 10) << "and on the right";
    EXPECT_LT(bottom, png.height * 19 / 20) << "and at the bottom";
}

INSTANTIATE_TEST_SUITE_P(Antialiasing, WindowPictureTest, ::testing::Values("msaa", "smooth"));

TEST_F(WindowTest, StatsArePrintedAtExit) {
    const ProgramRun run = RunGame(
        {"--prefs", (scratch_ / "prefs.sqlite").string(), "--frames", "15", "--stats"},
        Display::Window);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.Says("stats: frames 15")) << run.output;
    for (const char* line : {"stats: frame ms mean ", "stats: draw calls per frame ",
                             "stats: start to first frame ms ", "stats: peak resident MiB "})
        EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
}

TEST_F(WindowTest, ScriptedDragInTheWindowDeliversACupAndTheRunEndsAfterTheScript) {
    const auto script = scratch_.Write("drag.txt", "20 drag 2 3 0 3\n35 drag 0 3 0 2\n");
    const ProgramRun run = RunGame({"--prefs", (scratch_ / "prefs.sqlite").string(), "--width",
                                    "400", "--height", "640", "--script", script.string()},
                                   Display::Window);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.Says("cupslide: level 1: 1 of 2 cups delivered")) << run.output;
}

}  // namespace
