/*
 * Drives the screens through a started controller and checks what they show: the clock, the badges
 * with their counts and colours, the scores, and the lock on the play button. SetUp builds the
 * scene and steps one frame, so the menu is up and the screens are listening before a test body
 * runs. The tests then raise static events or call the controller and screens, and read the
 * outcome from the Text and Image components, the count records and the captured log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/flow/id_and_num.h"
#include "game/ui/stick_show_count.h"
#include "screens_fixture.h"

namespace {

using UI::UIController;
using UI::UIState;
using UI::Panel::StickShowCount;
using UI::Panel::UiGamePlay;

class ScreensTest : public ScreensFixture {
  protected:
    void SetUp() override {
        // Has to come first, since it resets the engine that Build then fills.
        ScreensFixture::SetUp();
        ui = Build();
        Frames(1);
        play = Screen<UiGamePlay>("GamePlay");
    }
    // Gives each record a shared pointer of its own. The tests keep the list, so they can watch
    // the badges count down in the same records.
    static IdAndNumList Counts(std::vector<IdAndNum> records) {
        IdAndNumList list;
        for (const auto& r : records) list.push_back(std::make_shared<IdAndNum>(r));
        return list;
    }
    static std::string Shown(const StickShowCount* badge) {
        return badge->gameObject()->transform()->Find("Count")->GetComponent<engine::Text>()->text;
    }
    static engine::Color Colour(const StickShowCount* badge) {
        return badge->gameObject()->transform()->Find("Swatch")->GetComponent<engine::Image>()->color;
    }
    // Works for the two screens built with a Score label, Endgame and Timeout.
    static std::string Label(const char* screen) {
        return engine::Engine::scene()
            .Find(std::string("UI/") + screen + "/Content/Score")
            ->GetComponent<engine::Text>()
            ->text;
    }

    UIController* ui = nullptr;
    UiGamePlay* play = nullptr;
    // A member, so it is listening before SetUp builds the scene.
    engine::LogCapture log;
};

TEST_F(ScreensTest, PlayTapsInsideTheMenusLockAreRefused) {
    auto* menu = Screen<UI::Panel::UiMenu>("Menu");
    ASSERT_TRUE(menu->CallMethod("ClickPlay")) << "bound by name in the scene";
    EXPECT_EQ(ui->currentState, UIState::Ingame);
    EXPECT_EQ(log.Count(engine::LogLevel::Normal, "Click play"), 1);
    // The lock outlasts 0.1 s but not 0.3 s. The tap at 0.1 s is refused with one log line, and
    // the one after a further 0.2 s goes through.
    engine::Engine::Step(0.1f);
    menu->ClickPlay();
    EXPECT_EQ(log.Count(engine::LogLevel::Normal, "Click chậm thôi: Menu"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Normal, "Click play"), 1);
    // One entry: the menu, left at the first tap.
    EXPECT_EQ(ui->saveLastStatesIns().size(), 1u);
    engine::Engine::Step(0.2f);  // 0.3 s after the first tap
    menu->ClickPlay();
    EXPECT_EQ(log.Count(engine::LogLevel::Normal, "Click play"), 2);
    EXPECT_EQ(log.Count(engine::LogLevel::Normal, "Click chậm thôi"), 1);
}

TEST_F(ScreensTest, ClockShowsMinutesAndWholeSeconds) {
    struct Case {
        float seconds;
        const char* shown;
    };
    // Fractions are cut off, not rounded: 59.9 shows 59 seconds and 0.99 shows none. Minutes do
    // not wrap into hours, so 6000 s gives 100 minutes and a third digit.
    for (const Case c : {Case{90, "01:30"}, Case{59.9f, "00:59"}, Case{0, "00:00"},
                         Case{6000, "100:00"}, Case{61.5f, "01:01"}, Case{0.99f, "00:00"}})
        EXPECT_EQ(UiGamePlay::FormatTime(c.seconds), c.shown) << c.seconds;

    // The menu is the screen showing here, so the clock's Content is inactive while the event sets
    // its text.
    EventUiInGame::cdTimeInGame.Invoke(90.0f);
    const auto* clock = engine::Engine::scene().Find("UI/GamePlay/Content/Clock");
    EXPECT_EQ(clock->GetComponent<engine::Text>()->text, "01:30")
        << "the clock listens from the screen's first frame, hidden or not";
}

TEST_F(ScreensTest, ANewLevelsBadgesReplaceTheOldOnesAndTheirCallbacks) {
    // The ids are out of order on purpose of the colour checks below: a badge coloured by its
    // place in the list would fail them.
    IdAndNumList first = Counts({{2, 2}, {0, 1}, {1, 1}});
    ui->SpawnStickCount(first);
    ASSERT_EQ(play->badges().size(), 3u);
    const std::vector<std::string> shown = {Shown(play->badges()[0].get()),
                                            Shown(play->badges()[1].get()),
                                            Shown(play->badges()[2].get())};
    EXPECT_EQ(shown, std::vector<std::string>({"2", "1", "1"}));
    // The colour follows the id: badge 0 holds id 2 and badge 1 holds id 0.
    EXPECT_EQ(Colour(play->badges()[0].get()), engine::Color::FromHex("#009E73"));
    EXPECT_EQ(Colour(play->badges()[1].get()), engine::Color::FromHex("#E69F00"));
    EXPECT_EQ(play->badges()[1]->transform()->parent()->gameObject()->name(), "Row");

    EventUiInGame::TriggerEvent(2, 7);  // one cup, whatever the number says
    // The badge counts down in the caller's own record, here from 2 to 1.
    EXPECT_EQ(first[0]->NumCount, 1);
    EXPECT_EQ(Shown(play->badges()[0].get()), "1");

    // A handle, not a raw pointer: it turns false once the badge is destroyed, so it can still be
    // tested after that.
    const engine::Ref<StickShowCount> old = play->badges()[0];
    IdAndNumList second = Counts({{2, 4}});
    ui->SpawnStickCount(second);
    ASSERT_EQ(play->badges().size(), 1u);
    // The old badges exist until the frame ends, so the respawn must already have detached their
    // callbacks. Id 2 then lowers just the new record, from 4 to 3, and id 0, which the new list
    // lacks, leaves the old record at 1.
    EventUiInGame::TriggerEvent(2, 1);
    EventUiInGame::TriggerEvent(0, 1);
    EXPECT_EQ(first[0]->NumCount, 1) << "the old badge no longer counts";
    EXPECT_EQ(first[1]->NumCount, 1);
    EXPECT_EQ(second[0]->NumCount, 3);
    Frames(1);
    EXPECT_FALSE(old) << "the old badges are gone at the end of the frame";
    EXPECT_EQ(play->transform()->Find("Content/Row")->childCount(), 1);
}

TEST_F(ScreensTest, TheLastDeliveryShowsZeroBeforeTheWinCheck) {
    IdAndNumList counts = Counts({{4, 1}});
    ui->SpawnStickCount(counts);
    std::string shownAtCheck;
    // Neither -1 nor the empty text above matches what is expected, so a listener that was not
    // called fails the test.
    int countAtCheck = -1;
    // The listener refers to locals of this body. TearDown clears the event, so the listener does
    // not stay behind for a later test.
    EventInGame::CheckWin.Add([&] {
        shownAtCheck = Shown(play->badges()[0].get());
        countAtCheck = counts[0]->NumCount;
    });
    // A delivered cup: the per-id event first, the win check right after.
    EventUiInGame::TriggerEvent(4, 1);
    EventInGame::CheckWin.Invoke();
    EXPECT_EQ(shownAtCheck, "0");
    EXPECT_EQ(countAtCheck, 0);
}

TEST_F(ScreensTest, AContentIdPastTheColourListIsRefused) {
    // The id picks the colour, and 9 is past the end of the list, so the spawn throws instead of
    // making a badge without a colour.
    IdAndNumList counts = Counts({{9, 1}});
    EXPECT_THROW(ui->SpawnStickCount(counts), std::out_of_range);
}

TEST_F(ScreensTest, ScoresStayInTheirRanges) {
    // A fixed seed makes the 3000 draws the same in each run, so the exact limits below cannot
    // fail by chance.
    engine::Random::InitState(7);
    auto* end = Screen<UI::Panel::UiEndgame>("Endgame");
    auto* timeout = Screen<UI::Panel::UiTimeout>("Timeout");
    // The lows start above and the highs below the expected scores, so the first round replaces
    // them.
    int endLow = 9999, endHigh = 0, outLow = 9999, outHigh = 0;
    for (int i = 0; i < 3000; ++i) {
        end->SShow();  // a new number at every show, shown or not
        timeout->SShow();
        const std::string e = Label("Endgame"), t = Label("Timeout");
        // rfind with position 0 tests the start of the text. The end screen writes a colon and the
        // time-out screen does not, so the digits begin at 6 in "Score:1234" and at 5 in
        // "Score250".
        ASSERT_EQ(e.rfind("Score:", 0), 0u) << e;
        ASSERT_EQ(t.rfind("Score", 0), 0u) << t;
        ASSERT_NE(t[5], ':');
        const int es = std::stoi(e.substr(6)), ts = std::stoi(t.substr(5));
        endLow = std::min(endLow, es), endHigh = std::max(endHigh, es);
        outLow = std::min(outLow, ts), outHigh = std::max(outHigh, ts);
    }
    // Limits, not exact ends: 3000 draws cannot cover the 4000 numbers from 1000 to 4999. The
    // time-out scores have just 200 values, 100 to 299, so both ends are expected to turn up.
    EXPECT_GE(endLow, 1000);
    EXPECT_LE(endHigh, 4999);
    EXPECT_EQ(outLow, 100);
    EXPECT_EQ(outHigh, 299);
    timeout->SetTxt(42);
    EXPECT_EQ(Label("Timeout"), "Score42");
}

}  // namespace
