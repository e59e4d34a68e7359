/*
 * Drives a panel through shows and hides and checks when its done callbacks come and where its
 * content stands. Watch wires the callbacks to counters, then a test calls SShow or HHide and
 * steps frames of 1/16 s, so a set of 0.5 s ends on the eighth. The content's x runs from 0 to 4
 * on a show and back on a hide, which tells an interrupted set from a finished one.
 */
#include "lib/ui/panel_ui.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "panel_fixture.h"

namespace {

using lib::tuvo::UI::BaseUI::PanelUI;

class PanelUITest : public PanelFixture {
  protected:
    // The callbacks hold raw pointers to the fixture and the panel, so both must be alive in any
    // frame that can raise them.
    PanelUI* Watch(PanelUI* panel) {
        panel->onShowDone = [this] { ++shows; };
        panel->onHideDone = [this, panel] {
            ++hides;
            // Sampled inside the callback, because once the hide has finished the content is
            // inactive and the order could no longer be seen.
            contentActiveAtHideDone = panel->content()->activeSelf();
        };
        return panel;
    }
    int shows = 0;
    int hides = 0;
    bool contentActiveAtHideDone = false;
};

TEST_F(PanelUITest, ShowThenHideRunTheirSetsAndReportOnce) {
    PanelUI* panel = Watch(MakePanel("Menu"));
    ASSERT_EQ(panel->content()->name(), "MenuContent");
    EXPECT_FALSE(panel->IsShow());

    panel->SShow();
    EXPECT_TRUE(panel->IsShow());
    EXPECT_TRUE(panel->content()->activeSelf());
    // Seven frames make 0.4375 s, just short of the set's 0.5 s; the eighth lands on it exactly.
    Frames(7);
    EXPECT_EQ(shows, 0);
    Frames(1);
    EXPECT_EQ(shows, 1);
    EXPECT_FLOAT_EQ(X(panel), 4.0f);

    panel->HHide();
    EXPECT_FALSE(panel->IsShow());
    Frames(8);
    EXPECT_EQ(hides, 1);
    EXPECT_TRUE(contentActiveAtHideDone) << "reported before the content goes";
    EXPECT_FALSE(panel->content()->activeSelf());
    EXPECT_FLOAT_EQ(X(panel), 0.0f);
    // Long enough for a second report from either set to turn up in the counters.
    Frames(20);
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(hides, 1);
}

TEST_F(PanelUITest, ShowingAShownPanelOrHidingAHiddenOneDoesNothing) {
    PanelUI* panel = Watch(MakePanel("Menu"));
    panel->HHide();
    Frames(10);
    EXPECT_EQ(hides, 0);
    EXPECT_EQ(X(panel), 0.0f);

    panel->SShow();
    Frames(4);
    panel->SShow();  // would restart the set if it did anything
    // Four frames before the repeated call and four after it make 0.5 s. A restart would leave the
    // set at 0.25 s, with shows still 0 and x at 2.
    Frames(4);
    EXPECT_EQ(shows, 1);
    EXPECT_FLOAT_EQ(X(panel), 4.0f);
}

TEST_F(PanelUITest, HideDuringShowPausesTheShowAndNeverReportsIt) {
    PanelUI* panel = Watch(MakePanel("Menu"));
    auto* showMember = panel->showSet().longest();
    panel->SShow();
    Frames(4);  // halfway: x = 2
    panel->HHide();
    // Read before another frame runs: the hide takes over from x = 2 and does not jump to either
    // end first.
    EXPECT_FLOAT_EQ(X(panel), 2.0f);
    EXPECT_FALSE(showMember->tween().playing()) << "the show is paused where it is";
    Frames(8);
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(shows, 0);
    EXPECT_FLOAT_EQ(X(panel), 0.0f);
    Frames(20);
    EXPECT_EQ(shows, 0);
}

TEST_F(PanelUITest, ShowDuringHidePausesTheHideAndKeepsTheContent) {
    PanelUI* panel = Watch(MakePanel("Menu"));
    panel->SShow();
    Frames(8);
    panel->HHide();
    Frames(4);  // the hide halfway back: x = 2
    panel->SShow();
    EXPECT_TRUE(panel->content()->activeSelf());
    // The hide had 0.25 s left, so 20 frames would let it finish and switch the content off if it
    // were still running.
    Frames(20);
    EXPECT_EQ(hides, 0);
    EXPECT_TRUE(panel->content()->activeSelf());
    // One report from the first full show and one from the show that cut the hide short.
    EXPECT_EQ(shows, 2);
    EXPECT_FLOAT_EQ(X(panel), 4.0f);
}

// The callback is assigned once, in Watch, and must survive being raised, so the second round
// counts again without new wiring.
TEST_F(PanelUITest, TheOldHideCallbackIsRaisedAgainUntilReplaced) {
    PanelUI* panel = Watch(MakePanel("Menu"));
    for (int round = 1; round <= 2; ++round) {
        panel->SShow();
        Frames(8);
        panel->HHide();
        Frames(8);
        EXPECT_EQ(hides, round);
    }
}

TEST_F(PanelUITest, SetsRunOnRealTimeWhateverTheTimeScale) {
    PanelUI* panel = Watch(MakePanel("Menu"));
    engine::Time::timeScale(0.0f);
    panel->SShow();
    Frames(8);
    EXPECT_EQ(shows, 1);
    engine::Time::timeScale(1.0f);
}

TEST_F(PanelUITest, DisableAndEnableChangeOnlyTheContent) {
    PanelUI* panel = Watch(MakePanel("Menu"));
    panel->EnablePanel();
    EXPECT_TRUE(panel->content()->activeSelf());
    EXPECT_FALSE(panel->IsShow());
    panel->DisablePanel();
    EXPECT_FALSE(panel->content()->activeSelf());
    Frames(10);
    // The counters only grow, so a sum of zero means that neither callback came.
    EXPECT_EQ(shows + hides, 0);
}

TEST_F(PanelUITest, APanelWithoutContentIsRefusedWhenCreated) {
    engine::LogCapture log;
    auto* root = engine::GameObject::Create("Empty");
    // The failure in Awake is logged and does not leave AddComponent; the component stays
    // attached, which is why it can be fetched below.
    root->AddComponent<PanelUI>();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "PanelUI on 'Empty' Awake"));
    EXPECT_EQ(root->GetComponent<PanelUI>()->content(), nullptr);
    EXPECT_THROW(root->GetComponent<PanelUI>()->DisablePanel(), std::out_of_range);
}

}  // namespace
