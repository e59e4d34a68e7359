#include "engine/camera/camera.h"
#include "engine/camera/screen.h"
#include "game_flow_fixture.h"

namespace {

// A level played to its end by pointer drags: the delivered cups lower the badges' counts,
// the last one wins the level, and the win reaches the gameplay controller.
class DragToWinTest : public GameFlowFixture {
  protected:
    void SetUp() override {
        GameFlowFixture::SetUp();
        engine::Screen::SetResolution(1080, 1920);
        // Gates of content 0 and 1 on the left of the 3 x 1 board; a cup of each to the right.
        UseLevels({{1, Encrypted(LevelOf({3, 1},
                                         {{0, 0, {{TypeDirQuad::Left, 0}, {TypeDirQuad::Top, 1}}},
                                          {1, 0, {}},
                                          {2, 0, {}}},
                                         {{{1, 0, 0}}, {{2, 0, 1}}}))}});
        LoadScene("", PointerDrag(1.0f, 0.0f));
        Frames(2);
    }
    static void Pointer(void (*feed)(float, float, int), float x, float z) {
        const auto p = engine::Camera::main()->WorldToScreenPoint({x, 0.0f, z});
        feed(p.x, p.y, 0);
        Frames(1);
    }
    static void Drag(float fromX, float toX) {
        Pointer(engine::Input::FeedPointerDown, fromX, 0.0f);
        for (int i = 1; i <= 10; ++i) {
            const auto p = engine::Camera::main()->WorldToScreenPoint(
                {fromX + (toX - fromX) * i / 10.0f, 0.0f, 0.0f});
            engine::Input::FeedPointerMove(p.x, p.y);
            Frames(1);
        }
        Pointer(engine::Input::FeedPointerUp, toX, 0.0f);
        Seconds(1.0f);
    }
};

TEST_F(DragToWinTest, NoDragBeforePlayThenTheLastDeliveryWins) {
    Drag(1.0f, 0.0f);
    EXPECT_EQ(level().idAndNums()[0]->NumCount, 1) << "dragging is off behind the menu";

    Call("Play", true);
    Seconds(0.5f);
    Drag(1.0f, 0.0f);
    EXPECT_EQ(level().idAndNums()[0]->NumCount, 0);
    EXPECT_EQ(Logged("Win"), 0);
    EXPECT_TRUE(dragOn());

    Drag(2.0f, 0.0f);
    EXPECT_EQ(level().idAndNums()[1]->NumCount, 0);
    EXPECT_EQ(Logged("Win"), 1);
    EXPECT_EQ(screen(), UI::UIState::Endgame);
    EXPECT_EQ(storedLevel(), 2);
    EXPECT_FALSE(dragOn());
}

}  // namespace
