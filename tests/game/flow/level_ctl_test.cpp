#include <vector>

#include "game_flow_fixture.h"

namespace {

using UI::UIState;

class LevelCtlTest : public GameFlowFixture {
  protected:
    // Starts the scene on level 1 with the given blocks, in play, countdown running.
    void PlayLevel(const std::vector<std::vector<BlockCell>>& blocks) {
        UseLevels({{1, Encrypted(LevelWithBlocks(blocks))}});
        StartScene();
        EventUiInGame::cdTimeInGame.Add([this](float t) { times_.push_back(t); });
        Call("Play", true);
        Seconds(0.5f);
        ASSERT_TRUE(level().startCd);
        times_.clear();
    }
    // Two blocks: one cup of content 0, one of content 1.
    void PlayTwoCups() { PlayLevel({{{0, 0, 0}}, {{1, 0, 1}}}); }
    // One cup delivered the way a block cell reports it.
    static void Deliver(int id) {
        EventUiInGame::TriggerEvent(id, 1);
        EventInGame::CheckWin.Invoke();
    }

    std::vector<float> times_;
};

TEST_F(LevelCtlTest, CountsTheBlocksRecordsPerContentIdInTheOrderIdsFirstOccur) {
    PlayLevel({{{0, 0, 2}, {1, 0, 0}, {2, 0, 2}}, {{0, 1, 1}}});

    std::vector<std::pair<int, int>> counts;
    for (const auto& c : level().idAndNums()) counts.emplace_back(c->id, c->NumCount);
    EXPECT_EQ(counts, (std::vector<std::pair<int, int>>{{2, 2}, {0, 1}, {1, 1}}));

    // The badges hold the very same records.
    auto* play = engine::Engine::scene().Find("UI/GamePlay")->GetComponent<UI::Panel::UiGamePlay>();
    ASSERT_EQ(play->badges().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(play->badges()[i]->_idAndNum, level().idAndNums()[i]);
    Deliver(2);
    EXPECT_EQ(level().idAndNums()[0]->NumCount, 1);
}

TEST_F(LevelCtlTest, BindsTheBlocksToTheBoardTwoTenthsOfASecondAfterItStarts) {
    UseLevels({{1, Encrypted(LevelWithBlocks({{{1, 1, 0}}}))}});
    LoadScene();
    Frames(2);  // the loader builds the level in the first frame, the level starts in the second
    ASSERT_EQ(level().lPartDrag().size(), 1u);
    const auto& cell = level().lPartDrag()[0]->LQuadDrag()[0];
    Seconds(0.15f);
    EXPECT_FALSE(cell->PartDrag);
    Seconds(0.1f);
    EXPECT_TRUE(cell->PartDrag);
    EXPECT_TRUE(cell->QuadCurrent());
}

TEST_F(LevelCtlTest, TheLastDeliveryWinsOnceAndACountBelowZeroDoesNotBlockIt) {
    PlayTwoCups();
    Deliver(0);
    Deliver(0);  // a count that falls below 0 counts as finished
    EXPECT_EQ(Logged("Win"), 0);
    // The last two deliveries land in one frame: one win, one raise of the win list.
    Deliver(1);
    Deliver(1);
    EventInGame::CheckWin.Invoke();
    EXPECT_EQ(Logged("Win"), 1);
    EXPECT_EQ(storedLevel(), 2);
    EXPECT_EQ(screen(), UIState::Endgame);
    EXPECT_FALSE(dragOn());
}

TEST_F(LevelCtlTest, TheTimeOutLandsOnExactlyZeroWithOneLoss) {
    PlayTwoCups();
    level().TimeCd = 0.05f;
    Frames(1, 0.1f);

    EXPECT_EQ(level().TimeCd, 0.0f);
    EXPECT_FALSE(level().startCd);
    EXPECT_EQ(times_, std::vector<float>{0.0f});
    EXPECT_EQ(Logged("Lose"), 1);
    EXPECT_EQ(screen(), UIState::Timeout);

    Seconds(1.0f);
    EXPECT_EQ(times_.size(), 1u) << "a stopped countdown reports nothing";
    EXPECT_EQ(level().TimeCd, 0.0f);
    EXPECT_EQ(Logged("Lose"), 1);
    EXPECT_EQ(Logged("Win"), 0);
}

TEST_F(LevelCtlTest, KeysOneAndTwoInOneFrameGiveAWinOnly) {
    PlayTwoCups();
    PressKeys({engine::KeyCode::Alpha1, engine::KeyCode::Alpha2});
    EXPECT_EQ(Logged("Win"), 1);
    EXPECT_EQ(Logged("Lose"), 0);
    PressKeys({engine::KeyCode::Alpha2});
    EXPECT_EQ(Logged("Lose"), 0) << "the level is over";
    EXPECT_EQ(screen(), UIState::Endgame);
    EXPECT_EQ(storedLevel(), 2);
}

TEST_F(LevelCtlTest, AWinWithTimeLeftLetsTheClockRunOutWithoutALoss) {
    PlayTwoCups();
    level().TimeCd = 0.05f;
    level().Win();
    Seconds(0.5f);

    // The countdown runs on until its stop falls due 0.1 s later: it reaches 0 on the way.
    ASSERT_FALSE(times_.empty());
    EXPECT_LE(times_.size(), 6u);
    EXPECT_EQ(times_.back(), 0.0f);
    for (float t : times_) EXPECT_GE(t, 0.0f);
    EXPECT_FALSE(level().startCd);
    EXPECT_EQ(Logged("Win"), 1);
    EXPECT_EQ(Logged("Lose"), 0);
    EXPECT_EQ(screen(), UIState::Endgame);
}

TEST_F(LevelCtlTest, AStoppedCountdownKeepsItsTimeAndReportsNothing) {
    PlayTwoCups();
    Call("Play", false);
    Seconds(0.2f);
    times_.clear();
    const float left = level().TimeCd;
    Seconds(2.0f);
    EXPECT_TRUE(times_.empty());
    EXPECT_EQ(level().TimeCd, left);
}

TEST_F(LevelCtlTest, TheCountdownReportsEveryFrameItRuns) {
    PlayTwoCups();
    const float left = level().TimeCd;
    Frames(3, 0.25f);
    EXPECT_EQ(times_, (std::vector<float>{left - 0.25f, left - 0.5f, left - 0.75f}));
}

TEST_F(LevelCtlTest, ADestroyedLevelNoLongerHearsTheWinCheck) {
    PlayTwoCups();
    LevelCtl* old = &level();
    Call("NextLevel");
    Frames(1);
    ASSERT_NE(&level(), old);
    // The new level's counts are full: a win check now wins nothing, and the old level, which
    // would have won on empty counts, is gone.
    Deliver(0);
    EXPECT_EQ(Logged("Win"), 0);
    Deliver(1);
    EXPECT_EQ(Logged("Win"), 1);
}

}  // namespace
