/*
 * Feeds hand-made SDL events to the mapper, steps the engine one frame and checks what Input then
 * reports. Mouse events carry window points and finger events carry fractions of the window, both
 * with y growing downwards; either must come out as pixels with y growing upwards from the bottom.
 * The helpers build one event each and expect Feed to return true, which it must do even for input
 * that is then ignored.
 */
#include "app/platform/input_mapper.h"

#include <gtest/gtest.h>

#include "app/platform/key_codes.h"
#include "engine/core/engine.h"
#include "engine/core/input.h"

namespace {

using engine::Input;
using engine::KeyCode;

// A window of 100 x 200 points drawn at 200 x 400 pixels (a high-DPI screen).
class InputMapperTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Engine::Reset();
        // Window size in points, then drawable size in pixels, so one point is two pixels on both
        // axes.
        mapper_.Resize(100, 200, 200, 400);
    }
    void TearDown() override { engine::Engine::Reset(); }

    void Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        // Zeroed first, so that the fields a helper does not set have a known value.
        SDL_Event e{};
        e.type = type;
        e.button.which = which;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        EXPECT_TRUE(mapper_.Feed(e));
    }
    void Motion(int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
        EXPECT_TRUE(mapper_.Feed(e));
    }
    void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        EXPECT_TRUE(mapper_.Feed(e));
    }
    void Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        e.key.repeat = repeat;
        EXPECT_TRUE(mapper_.Feed(e));
    }
    static void Frame() { engine::Engine::Step(1.0f / 60.0f); }

    cupslide::InputMapper mapper_;
};

TEST_F(InputMapperTest, MousePointsBecomePixelsFromTheBottomLeft) {
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // x is 10 * 2 = 20, and y is 400 - 20 * 2 = 360.
    EXPECT_EQ(Input::mousePosition(), engine::Vector3(20.0f, 360.0f, 0.0f));

    // The corner opposite the origin: x is 100 * 2 = 200, and y is 400 - 200 * 2 = 0. The button
    // pressed above stays held through the motion.
    Motion(100, 200);
    Frame();
    EXPECT_EQ(Input::mousePosition(), engine::Vector3(200.0f, 0.0f, 0.0f));
    EXPECT_TRUE(Input::GetMouseButton(0));

    Mouse(SDL_MOUSEBUTTONUP, 0, 0);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // The release carries a position of its own, here the top left corner, and moves the pointer
    // there.
    EXPECT_EQ(Input::mousePosition(), engine::Vector3(0.0f, 400.0f, 0.0f));
}

TEST_F(InputMapperTest, ButtonsMapToTheEngineButtons) {
    const struct {
        Uint8 sdl;
        int engine;
    } cases[] = {{SDL_BUTTON_LEFT, 0}, {SDL_BUTTON_RIGHT, 1}, {SDL_BUTTON_MIDDLE, 2}};
    for (const auto& c : cases) {
        Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, c.sdl);
        Frame();
        // Looks at every engine button, so a press must reach its own button and no other.
        for (int b = 0; b < Input::kButtons; ++b)
            EXPECT_EQ(Input::GetMouseButtonDown(b), b == c.engine) << int(c.sdl) << " " << b;
        // Released so that the next case starts with no button held.
        Mouse(SDL_MOUSEBUTTONUP, 5, 5, c.sdl);
        Frame();
    }
    // A side button has no engine counterpart here: Feed still takes the event, but no button goes
    // down.
    Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_X1);
    Frame();
    for (int b = 0; b < Input::kButtons; ++b) EXPECT_FALSE(Input::GetMouseButtonDown(b));
}

// SDL can send a mouse event alongside a touch, marked with SDL_TOUCH_MOUSEID. Acting on both
// would count one touch twice, so the marked ones must change neither button nor position.
TEST_F(InputMapperTest, MouseEventsMadeUpFromTouchesAreDropped) {
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    Motion(30, 40, SDL_TOUCH_MOUSEID);
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), engine::Vector3::zero());
}

TEST_F(InputMapperTest, FirstFingerIsTheLeftButtonAndOthersWait) {
    Finger(SDL_FINGERDOWN, 7, 0.25f, 0.75f);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // x is 0.25 * 200 = 50, and y is (1 - 0.75) * 400 = 100.
    EXPECT_EQ(Input::mousePosition(), engine::Vector3(50.0f, 100.0f, 0.0f));

    // A second finger neither moves the pointer nor lifts it.
    Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f);
    Finger(SDL_FINGERMOTION, 8, 0.8f, 0.8f);
    Finger(SDL_FINGERUP, 8, 0.8f, 0.8f);
    Frame();
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), engine::Vector3(50.0f, 100.0f, 0.0f));

    Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f);
    Frame();
    EXPECT_EQ(Input::mousePosition(), engine::Vector3(100.0f, 200.0f, 0.0f));
    // Lifting also moves the pointer: a fraction of 0 is the top edge, so y becomes 400.
    Finger(SDL_FINGERUP, 7, 0.5f, 0.0f);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), engine::Vector3(100.0f, 400.0f, 0.0f));

    // Once it has lifted, the next finger down takes over.
    Finger(SDL_FINGERDOWN, 9, 0.0f, 1.0f);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // A fraction of 1 is the bottom edge, so y is 0.
    EXPECT_EQ(Input::mousePosition(), engine::Vector3(0.0f, 0.0f, 0.0f));
}

TEST_F(InputMapperTest, KeysMapToKeyCodesAndRepeatsAreIgnored) {
    const struct {
        SDL_Keycode sdl;
        KeyCode engine;
    } cases[] = {{SDLK_a, KeyCode::A},
                 {SDLK_z, KeyCode::Z},
                 {SDLK_0, KeyCode::Alpha0},
                 {SDLK_9, KeyCode::Alpha9},
                 {SDLK_F12, KeyCode::F12},
                 {SDLK_RETURN, KeyCode::Return},
                 {SDLK_KP_ENTER, KeyCode::Return},
                 {SDLK_LEFT, KeyCode::LeftArrow},
                 {SDLK_ESCAPE, KeyCode::Escape}};
    // Each key is released before the next case. Return and keypad Enter share one key code, so
    // the second would otherwise not count as a new press.
    for (const auto& c : cases) {
        Key(SDL_KEYDOWN, c.sdl);
        Frame();
        EXPECT_TRUE(Input::GetKeyDown(c.engine)) << c.sdl;
        Key(SDL_KEYUP, c.sdl, 0);
        Frame();
        EXPECT_TRUE(Input::GetKeyUp(c.engine)) << c.sdl;
    }
    Key(SDL_KEYDOWN, SDLK_r, 1);  // held long enough to repeat, but never pressed here
    Frame();
    EXPECT_FALSE(Input::GetKey(KeyCode::R));
}

TEST_F(InputMapperTest, OtherEventsAreNotInput) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    // False tells the caller that the event was not input, unlike the ignored events above, which
    // return true.
    EXPECT_FALSE(mapper_.Feed(e));
    // A key without a mapping gives None rather than some other key.
    EXPECT_EQ(cupslide::ToKeyCode(SDLK_CAPSLOCK), KeyCode::None);
}

}  // namespace
