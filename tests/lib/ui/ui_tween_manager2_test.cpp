/*
 * Exercises a tween set on its own, without a panel around it. InitTween gathers the matching
 * animations below a root and prepares them, Play starts them from the beginning with a completion
 * callback, and StopAllTween pauses them. The completion rides on the longest member, so the tests
 * vary delays, durations, activity and lifetime to see which member that is and when it reports.
 */
#include "lib/ui/ui_tween_manager2.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/tween/tween_animation.h"
#include "panel_fixture.h"

namespace {

using lib::tuvo::UI::BaseUI::PanelUI;
using lib::tuvo::UI::Tween::UITweenManager2;

class UITweenManager2Test : public PanelFixture {
  protected:
    void SetUp() override {
        PanelFixture::SetUp();
        root = engine::GameObject::Create("Root");
    }
    // A null parent means the shared root, so objects land inside the gathered tree unless placed
    // elsewhere.
    engine::GameObject* Child(const char* name, engine::GameObject* parent = nullptr) {
        return engine::GameObject::Create(name, (parent ? parent : root)->transform());
    }
    engine::GameObject* root = nullptr;
};

TEST_F(UITweenManager2Test, MembersAreTheActiveLastingAnimationsOfExactlyTheId) {
    engine::GameObject* a = Child("A");
    engine::GameObject* hidden = Child("Hidden");
    hidden->SetActive(false);
    auto* member = AddMove(a, "show", 4.0f, 0.5f);
    auto* off = AddMove(a, "show", 4.0f, 0.5f);
    off->isActive = false;
    AddMove(a, "show", 4.0f, 0.0f);              // lasts nothing
    AddMove(a, "Show", 4.0f, 0.5f);              // another id, by letter case
    AddMove(a, "hide", 4.0f, 0.5f);
    auto* inactiveObject = AddMove(hidden, "show", 4.0f, 0.25f);  // inactive objects count

    UITweenManager2 set;
    // Gathering also rewrites the members' settings: they run on unscaled time, and the set, not
    // the animation itself, creates, starts and keeps their tweens.
    set.InitTween(root, "show");
    EXPECT_EQ(set.memberCount(), 2u);
    // Of the two members one lasts 0.5 s and the other, on the inactive object, 0.25 s.
    EXPECT_EQ(set.longest(), member);
    EXPECT_EQ(member->updateType, engine::UpdateType::Unscaled);
    EXPECT_FALSE(member->autoKill);
    EXPECT_FALSE(member->autoPlay);
    EXPECT_FALSE(member->autoGenerate);
    EXPECT_EQ(inactiveObject->loops, 1);
    EXPECT_TRUE(off->autoGenerate) << "a non-member is left as it was";

    int done = 0;
    set.Play([&] { ++done; });
    Frames(8);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(a->transform()->localPosition().x, 4.0f);
    EXPECT_FALSE(off->hasTween());
}

TEST_F(UITweenManager2Test, TheEarlierOfTwoEqualTotalsCarriesTheCompletion) {
    // Totals count the delay: 0.25 + 0.25 = 0.5 s here, 0 + 0.5 = 0.5 s for B and 0.25 s for C. A
    // and B tie, and the one found first wins.
    auto* first = AddMove(Child("A"), "hide", 1.0f, 0.25f, 0.25f);
    AddMove(Child("B"), "hide", 1.0f, 0.5f);
    auto* shorter = AddMove(Child("C"), "hide", 1.0f, 0.25f);
    int wiredInData = 0;
    // Added before the set takes over, so it shows that the set's own completion replaces what was
    // wired earlier.
    first->onComplete.AddListener([&] { ++wiredInData; });

    UITweenManager2 set;
    set.InitTween(root, "hide");
    EXPECT_EQ(set.longest(), first);
    int done = 0;
    set.Play([&] { ++done; });
    // At 0.4375 s the short member C is long finished, yet nothing may be reported.
    Frames(7);
    EXPECT_EQ(done, 0);
    Frames(1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(wiredInData, 0) << "the longest member's own listeners are dropped";
    EXPECT_NE(set.longest(), shorter);
}

TEST_F(UITweenManager2Test, ReplayStartsEveryMemberFromItsBeginning) {
    engine::GameObject* a = Child("A");
    AddMove(a, "show", 4.0f, 0.5f);
    UITweenManager2 set;
    set.InitTween(root, "show");
    int done = 0;
    set.Play([&] { ++done; });
    Frames(4);
    set.StopAllTween();
    // Four more frames would carry a running tween on to x = 4.
    Frames(4);
    EXPECT_FLOAT_EQ(a->transform()->localPosition().x, 2.0f) << "paused where it was";
    // Adding 10 tells the callbacks apart: 1 would mean the old one ran, 11 both, 10 the new one
    // alone.
    set.Play([&] { done += 10; });
    EXPECT_FLOAT_EQ(a->transform()->localPosition().x, 0.0f);
    Frames(8);
    EXPECT_EQ(done, 10) << "only the latest callback is called";
}

TEST_F(UITweenManager2Test, ASetNeverInitialisedReportsAtOnceAndOneWithoutMembersNever) {
    UITweenManager2 never;
    int done = 0;
    // Without InitTween there is nothing to wait for, so the callback runs inside Play.
    never.Play([&] { ++done; });
    EXPECT_EQ(done, 1);

    UITweenManager2 empty;
    empty.InitTween(root, "show");
    // Once initialised, a set without members has no longest one to carry the completion, so done
    // stays at the 1 from above.
    empty.Play([&] { ++done; });
    Frames(30);
    EXPECT_EQ(done, 1);
}

TEST_F(UITweenManager2Test, ANestedPanelsAnimationsBelongToTheOuterSetsToo) {
    auto* outer = MakePanel("Outer");
    auto* inner = MakePanel("Inner", outer->content()->transform());
    EXPECT_EQ(inner->showSet().memberCount(), 1u);
    // The outer panel gathered before the inner existed; a panel built from a scene gathers
    // once the whole tree is there, which a fresh gathering shows.
    UITweenManager2 set;
    // Gathering walks the whole tree below the root, so it finds the outer content's "show" and
    // the inner content's as well.
    set.InitTween(outer->gameObject(), "show");
    EXPECT_EQ(set.memberCount(), 2u);
}

TEST_F(UITweenManager2Test, AMemberDestroyedSinceIsSkipped) {
    engine::GameObject* a = Child("A");
    engine::GameObject* b = Child("B");
    AddMove(a, "show", 4.0f, 0.5f);
    AddMove(b, "show", 4.0f, 0.25f);
    UITweenManager2 set;
    set.InitTween(root, "show");
    // The shorter member is destroyed after gathering. Play must pass over it, and the 0.5 s
    // member still carries the completion.
    engine::Object::DestroyImmediate(b);
    int done = 0;
    set.Play([&] { ++done; });
    Frames(8);
    EXPECT_EQ(done, 1);
}

}  // namespace
