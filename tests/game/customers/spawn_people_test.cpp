/*
 * Instantiates the counter template and checks the queue of figures it builds, then the hand-over
 * of a cup to the figure at the head. The hand-over is followed by frame counts: the cup flies to
 * the counter first, and only then does the customer walk off. Expected places are taken from the
 * scene's own transforms, so the tests hold wherever the counter stands.
 */
#include "game/customers/spawn_people.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/templates/instantiate.h"
#include "engine/templates/object_template.h"
#include "figure_fixture.h"
#include "game/blocks/coffe.h"

namespace {

using engine::Vector3;

// The game's counter and queue, placed turned and away from the origin so that world and
// local placement differ.
class SpawnPeopleTest : public FigureFixture {
  protected:
    void SetUp() override {
        FigureFixture::SetUp();
        auto counter = engine::ObjectTemplate::Load("Customers/Counter");
        ASSERT_TRUE(counter);
        engine::GameObject* parent = engine::GameObject::Create("Level");
        parent->transform()->position({5, 0, 9});
        // No frame runs between this call and the queue test's checks, so the figures must exist
        // as soon as the counter is instantiated.
        engine::GameObject* go = engine::Instantiate(*counter, parent->transform());
        people_ = go->GetComponent<SpawnPeople>();
        start_ = go->transform()->Find("QueueStart");
        ASSERT_TRUE(people_ && start_);
    }

    SpawnPeople* people_ = nullptr;
    engine::Transform* start_ = nullptr;
};

TEST_F(SpawnPeopleTest, ANewQueueHasTenFiguresBehindTheStartPoint) {
    const Vector3 s = start_->position();
    ASSERT_EQ(people_->lStickCurrent().size(), 10u);
    ASSERT_EQ(people_->lPosSet().size(), 11u) << "one stand point more than figures";
    for (int i = 0; i < 10; ++i) {
        StickSimple* figure = people_->lStickCurrent()[static_cast<std::size_t>(i)].get();
        ASSERT_TRUE(figure);
        EXPECT_EQ(figure->transform()->parent(), start_);
        const Vector3 at = figure->transform()->position();
        // Figures stand 2 units apart towards -x: figure 0 on the start point, figure 9 at s.x -
        // 18. Only the head is turned to 180 degrees, the others to 90.
        EXPECT_NEAR(at.x, s.x - 2.0f * static_cast<float>(i), 1e-4) << "figure " << i;
        EXPECT_NEAR(at.y, s.y, 1e-4);
        EXPECT_NEAR(at.z, s.z, 1e-4);
        EXPECT_NEAR(figure->transform()->localEulerAngles().y, i == 0 ? 180.0f : 90.0f, 1e-3);
        EXPECT_TRUE(AnimatorOf(figure)->IsInState("Idle")) << "the template's own state";
    }
    EXPECT_EQ(people_->_stickCurrent(), people_->lStickCurrent().front().get());
}

TEST_F(SpawnPeopleTest, AHandOverPutsTheCupOnTheCounterAndSendsTheHeadAway) {
    auto cupTemplate = engine::ObjectTemplate::Load("ObjCreateLevel/Cup");
    ASSERT_TRUE(cupTemplate);
    Coffe* cup = engine::Instantiate(*cupTemplate)->GetComponent<Coffe>();
    cup->transform()->position({-3, 0, -2});
    StickSimple* head = people_->_stickCurrent();
    // Copied before the hand-over, because the head's own position changes once it walks.
    const Vector3 stood = head->transform()->position();
    const Vector3 counter = people_->transform()->Find("Counter/CupPoint")->position();

    people_->CoffeeAnim(cup);
    // The cup is in mid-flight after 25 frames, on the counter after 51, and the head sets off by
    // frame 52. Changing the flight time means changing these counts.
    Frames(25);
    EXPECT_GT(cup->transform()->position().y, counter.y) << "the cup jumps up on its way";
    EXPECT_FALSE(head->isMoving()) << "the customer waits for the cup";
    Frames(26);
    EXPECT_EQ(cup->transform()->position(), counter);
    Frames(1);
    EXPECT_TRUE(head->isMoving());
    EXPECT_TRUE(AnimatorOf(head)->IsInState("Move"));
    EXPECT_NEAR(head->transform()->forward().x, 1.0f, 1e-5) << "turned to face +x";

    // Long enough for the 10 unit walk to end, so the exact final position and the return to Idle
    // can be checked.
    Frames(600);
    EXPECT_EQ(head->transform()->position(), stood + Vector3(10, 0, 0));
    EXPECT_TRUE(AnimatorOf(head)->IsInState("Idle"));
    EXPECT_EQ(cup->transform()->position(), counter) << "the cup stays on the counter";

    // The head was not replaced by the first hand-over, so it walks another 10 units from where it
    // stopped. The first round took at most 25 + 26 + 1 + 600 = 652 frames, which 700 cover.
    people_->CoffeeAnim(cup);
    Frames(700);
    EXPECT_EQ(head->transform()->position(), stood + Vector3(20, 0, 0)) << "the same head again";
    EXPECT_EQ(people_->_stickCurrent(), head);
}

}  // namespace
