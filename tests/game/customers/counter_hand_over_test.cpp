/*
 * Plays a level by pointer from the drag of a block to the customer leaving with the cup. The
 * fixture loads an encrypted level through the usual scene and presses Play; the helpers then turn
 * world positions into screen points and feed them as input, one frame per event. The tests check
 * where the counter and queue stand, and that a delivered cup reaches the counter and sends the
 * head of the line away.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/camera/screen.h"
#include "flow/game_flow_fixture.h"
#include "game/blocks/coffe.h"
#include "game/customers/spawn_people.h"
#include "game/customers/stick_simple.h"

namespace {

using engine::Vector3;

// A level of the shipped level controller template, with its counter and queue, played by a
// pointer drag: the delivered cup goes out through its gate and on to the counter, and the
// customer at the head of the line walks away with it.
class CounterHandOverTest : public GameFlowFixture {
  protected:
    void SetUp() override {
        GameFlowFixture::SetUp();
        engine::Screen::SetResolution(1080, 1920);
        // The board is 3 x 1 with a gate for content 0 on the left side of cell (0, 0). Two
        // one-cell blocks of content 0 stand at (1, 0) and (2, 0), so the nearer one has a free
        // cell between it and the gate.
        UseLevels({{1, Encrypted(LevelOf({3, 1}, {{0, 0, {{TypeDirQuad::Left, 0}}}, {1, 0, {}}, {2, 0, {}}},
                                         {{{1, 0, 0}}, {{2, 0, 0}}}))}});
        LoadScene("", PointerDrag(1.0f, 0.0f));
        Frames(2);
        Call("Play", true);
        Seconds(0.5f);
    }
    // Feeds one press or release at a world x on the line z = 0, then runs a frame so that the
    // game sees the event before the next one arrives.
    static void Pointer(void (*feed)(float, float, int), float x) {
        const auto p = engine::Camera::main()->WorldToScreenPoint({x, 0.0f, 0.0f});
        feed(p.x, p.y, 0);
        Frames(1);
    }
    static void Drag(float fromX, float toX) {
        Pointer(engine::Input::FeedPointerDown, fromX);
        // The way is split into ten moves, a frame each: from 1 to 0 the pointer passes 0.9, 0.8
        // and so on, and reaches toX before it is released.
        for (int i = 1; i <= 10; ++i) {
            const auto p = engine::Camera::main()->WorldToScreenPoint(
                {fromX + (toX - fromX) * i / 10.0f, 0.0f, 0.0f});
            engine::Input::FeedPointerMove(p.x, p.y);
            Frames(1);
        }
        Pointer(engine::Input::FeedPointerUp, toX);
    }
    static SpawnPeople& queue() { return *level().GetComponentInChildren<SpawnPeople>(); }
};

TEST_F(CounterHandOverTest, TheCounterStandsBeyondTheBoardsFarSideOverItsMiddle) {
    // The 3 x 1 board's cells are centred on x = 0 … 2 at z = 0.
    const engine::Vector3 counter = queue().transform()->position();
    EXPECT_NEAR(counter.x, 1.0f, 0.05f);
    // A cell reaches 0.5 beyond its centre at z = 0, so the counter must stand between 2 and 4
    // units behind the board's far side.
    EXPECT_GT(counter.z, 0.5f + 2.0f);
    EXPECT_LT(counter.z, 0.5f + 4.0f);
    const engine::Vector3 head = queue()._stickCurrent()->transform()->position();
    EXPECT_NEAR(queue().lPosSet().front().x, head.x, 1e-4) << "stand points follow the move";
    EXPECT_NEAR(queue().lPosSet().front().z, head.z, 1e-4);
}

TEST_F(CounterHandOverTest, EveryLevelHasTheQueueAndADeliveredCupReachesTheCounter) {
    ASSERT_EQ(queue().lStickCurrent().size(), 10u);
    // Head, starting position and cup are fetched before the drag, because the delivery changes
    // the queue and moves both the customer and the cup.
    StickSimple* head = queue()._stickCurrent();
    const Vector3 stood = head->transform()->position();
    const Vector3 counter = queue().transform()->Find("Counter/CupPoint")->position();
    Coffe* cup = level().GetComponentInChildren<Coffe>();
    ASSERT_TRUE(cup);

    Drag(1.0f, 0.0f);
    // After three seconds the cup has arrived and the customer is still walking; five more are
    // enough to finish the walk of 10 units along x.
    Seconds(3.0f);
    EXPECT_EQ(cup->transform()->position(), counter) << "the cup stands on the counter";
    EXPECT_TRUE(head->isMoving());
    EXPECT_TRUE(head->GetComponentInChildren<engine::Animator>()->IsInState("Move"));
    Seconds(5.0f);
    EXPECT_EQ(head->transform()->position(), stood + Vector3(10, 0, 0));
    EXPECT_TRUE(head->GetComponentInChildren<engine::Animator>()->IsInState("Idle"));
}

}  // namespace
