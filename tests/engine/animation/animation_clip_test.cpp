/*
 * Loads animation clips from JSON files in a scratch folder and plays one through an Animation
 * component, checking the scale it writes to the transform. The fixture points the resource root
 * at that folder, so a test writes a file first and then loads it by name without the extension.
 * Time moves by explicit Frames calls, which makes the expected scales plain interpolation between
 * keys.
 */
#include "engine/animation/animation_clip.h"

#include <gtest/gtest.h>

#include "engine/animation/animation.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine_test.h"
#include "scratch_folder.h"

namespace engine::test {
namespace {

constexpr const char* kPress = R"({"type": "AnimationClip", "localScale": [
    {"time": 0, "value": [1, 1, 1]}, {"time": 0.1, "value": [0.8, 0.8, 1]},
    {"time": 0.2, "value": [1, 1, 1]}]})";

class AnimationClipTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        saved_ = Resources::Root();
        Resources::SetRoot(scratch_.path());
        // Loaded clips are cached by name, so one left from another root could be returned here
        // instead of the file just written.
        AnimationClip::ClearCache();
    }
    void TearDown() override {
        AnimationClip::ClearCache();
        Resources::SetRoot(saved_);
        EngineTest::TearDown();
    }
    ScratchFolder scratch_;
    std::filesystem::path saved_;
};

TEST_F(AnimationClipTest, PressPlaysTheScaleKeysOnceAndEndsOnTheLastOne) {
    scratch_.Write("ScaleButtonAnimation.json", kPress);
    auto clip = AnimationClip::Load("ScaleButtonAnimation");
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->length(), 0.2f);
    EXPECT_EQ(AnimationClip::Load("ScaleButtonAnimation"), clip);

    GameObject* button = GameObject::Create("Button");
    button->transform()->localScale({3, 3, 3});
    auto* player = button->AddComponent<Animation>();
    player->playAutomatically = false;
    player->clip = clip;
    player->Play();
    EXPECT_EQ(button->transform()->localScale(), Vector3(1, 1, 1)) << "posed at once";
    // 0.05 s is half way from 1 to 0.8, giving 0.9; ten more frames reach 0.15 s, half way back
    // up, and six more pass the 0.2 s end.
    Frames(5, 0.01f);
    EXPECT_NEAR(button->transform()->localScale().x, 0.9f, 1e-4);
    Frames(10, 0.01f);
    EXPECT_NEAR(button->transform()->localScale().x, 0.9f, 1e-4);
    EXPECT_TRUE(player->isPlaying());
    Frames(6, 0.01f);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(button->transform()->localScale(), Vector3(1, 1, 1));

    player->Play();
    Frames(5, 0.01f);
    player->Stop();
    Frames(5, 0.01f);
    EXPECT_NEAR(button->transform()->localScale().x, 0.9f, 1e-4) << "a stopped clip poses no more";
}

TEST_F(AnimationClipTest, BrokenClipsAreRefusedNamingTheField) {
    // The second key lies earlier than the first, so the error names index 1.
    scratch_.Write("Back.json", R"({"type": "AnimationClip", "localScale": [
        {"time": 0.2, "value": [1, 1, 1]}, {"time": 0.1, "value": [1, 1, 1]}]})");
    scratch_.Write("Flat.json", R"({"type": "AnimationClip", "localScale": [
        {"time": 0, "value": [1, 1]}]})");
    scratch_.Write("Other.json", R"({"type": "Material"})");
    LogCapture log;
    EXPECT_FALSE(AnimationClip::Load("Back"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"localScale\"[1]"));
    EXPECT_FALSE(AnimationClip::Load("Flat"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"localScale\"[0]"));
    EXPECT_FALSE(AnimationClip::Load("Other"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "not \"AnimationClip\""));
    EXPECT_FALSE(AnimationClip::Load("Missing"));
    // One error per refused load, the missing file included.
    EXPECT_EQ(log.Count(LogLevel::Error), 4);
}

}  // namespace
}  // namespace engine::test
