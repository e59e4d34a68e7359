/*
 * Checks how the loader replaces one level with the next: a load builds the new level at once,
 * while the old one stays until the end of the frame. In between, a controller may still exist
 * although it is no longer the current one, so the tests let a frame pass before they expect it
 * gone. The last test class feeds the loader texts it cannot read and follows the resulting empty
 * level to its loss.
 */
#include <string>

#include "game_flow_fixture.h"

namespace {

class LoadLevelGamePlayTest : public GameFlowFixture {
  protected:
    void SetUp() override {
        GameFlowFixture::SetUp();
        UseSimpleLevels(3);
    }
    static engine::GameObject* firstRoot() {
        return engine::Engine::scene().GetRootGameObjects().front();
    }
};

TEST_F(LoadLevelGamePlayTest, TheLevelIsNamedAfterItsNumberAndMadeTheFirstRootObject) {
    StartScene();
    // Only levels 1 to 3 have a text here, so 7 and 12 show that the name follows the number asked
    // for, not the text played.
    for (int number : {7, 12, 1}) {
        loader().LoadMap(number);
        EXPECT_EQ(level().name(), "=====Level" + std::to_string(number) + "=====");
        EXPECT_EQ(firstRoot(), level().gameObject());
        EXPECT_EQ(level().transform()->parent(), nullptr) << "not under the loader";
        Frames(1);
    }
    EXPECT_EQ(level().name(), "=====Level1=====");
}

TEST_F(LoadLevelGamePlayTest, LoadingTwiceInOneFrameLeavesOnlyTheSecondLevel) {
    StartScene();
    loader().LoadMap(1);
    LevelCtl* first = &level();
    loader().LoadMap(2);
    LevelCtl* second = &level();
    ASSERT_NE(first, second);
    // The three are the level the scene started with and the two just loaded.
    EXPECT_EQ(levelControllers().size(), 3u) << "the old ones go at the end of the frame";

    Frames(1);
    EXPECT_EQ(levelControllers(), std::vector<LevelCtl*>{second});
    EXPECT_EQ(LevelCtl::instance.get(), second);
    // Only the second one listens for the win check.
    EXPECT_EQ(EventInGame::CheckWin.size(), 1u);
}

TEST_F(LoadLevelGamePlayTest, ObjectsPlacedUnderTheLoaderGoAtTheFirstLoad) {
    LoadScene(R"({"name": "Left"}, {"name": "Over"})");
    ASSERT_EQ(loader().transform()->childCount(), 2);
    Frames(1);
    EXPECT_EQ(loader().transform()->childCount(), 0);
    EXPECT_EQ(engine::Engine::scene().Find("LoadLevel/Left"), nullptr);
}

TEST_F(LoadLevelGamePlayTest, LoadMapIsRaisedWithTheNewControllerBeforeItsObjects) {
    StartScene();
    LevelCtl* previous = &level();
    int raised = 0;
    loader().eLoadMap.AddListener([&] {
        ++raised;
        ASSERT_NE(loader().levelCurrent(), nullptr);
        EXPECT_NE(loader().levelCurrent(), previous);
        EXPECT_EQ(loader().levelCurrent()->transform()->childCount(), 1)
            << "only the template's own customers' counter";
    });
    loader().LoadMap(2);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(level().transform()->childCount(), 3) << "the counter, the board and the block";
}

TEST_F(LoadLevelGamePlayTest, EveryLevelGetsTheLoadersOwnWinAndLossLists) {
    StartScene();
    // The lists are shared, not copied, so a listener added at the loader hears every level it
    // builds; the last check rules out a single list serving for both win and loss.
    EXPECT_TRUE(level().eWin.SameListAs(loader().eWin));
    EXPECT_TRUE(level().eLose.SameListAs(loader().eLose));
    EXPECT_FALSE(level().eWin.SameListAs(level().eLose));
}

TEST_F(LoadLevelGamePlayTest, ASwitchAskedOfADestroyedLevelIsDropped) {
    StartScene();
    loader().Play(true);
    // The switch asked for above is still pending when its level is replaced; the 0.5 s then run
    // past its due time, and the new level must not be started by it.
    loader().LoadMap(2);
    Seconds(0.5f);
    EXPECT_FALSE(level().startCd);
}

// A level text that does not decrypt, or decrypts to no object list: the level is the
// template copy alone (with its customers' counter), with no blocks and no counts, and only its
// countdown ends it.
class UnreadableLevelTest : public GameFlowFixture,
                            public ::testing::WithParamInterface<const char*> {};

TEST_P(UnreadableLevelTest, GivesALevelThatEndsOnlyThroughItsCountdown) {
    // Two of the parameters are only markers, replaced here because their texts must first be
    // encrypted; the other two are used as they stand.
    std::string text = GetParam();
    if (text == "encrypted object") text = Encrypted({{"not", "a list"}});
    if (text == "encrypted garbage") text = Wyx::Json::AESUtility::Encrypt("[[{\"Info0\": ");
    UseLevels({{1, text}});
    Data::PersistentData::Level.Value(1);
    LoadScene();
    Frames(2);

    // One line, naming the level, why its text cannot be read, and what that leaves.
    ASSERT_EQ(log_.Count(engine::LogLevel::Error), 1);
    const std::string& line = log_.entries().back().message;
    EXPECT_EQ(line.rfind("LoadLevel: level 1 has no readable level text (", 0), 0u) << line;
    EXPECT_NE(line.find("); it holds no blocks and ends only when its countdown runs out"),
              std::string::npos)
        << line;
    EXPECT_EQ(level().transform()->childCount(), 1) << "the template's customers' counter alone";
    EXPECT_TRUE(level().idAndNums().empty());

    Call("Play", true);
    // 180 frames of 0.5 s are 90 s without a loss; the next frame must bring it, with the clock at
    // exactly 0.
    for (int i = 0; i < 180; ++i) Frames(1, 0.5f);
    EXPECT_EQ(Logged("Lose"), 0);
    Frames(1, 0.5f);
    EXPECT_EQ(Logged("Lose"), 1);
    EXPECT_EQ(screen(), UI::UIState::Timeout);
    EXPECT_EQ(level().TimeCd, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Texts, UnreadableLevelTest,
                         ::testing::Values("not base64 at all!", "QUJDREVGR0g=",
                                           "encrypted object", "encrypted garbage"));

}  // namespace
