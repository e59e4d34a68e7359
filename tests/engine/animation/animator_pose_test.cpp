/*
 * Runs an Animator on a small Figure/Body/Arm hierarchy and reads the transforms back to see what
 * its clips did to them. The fixture hands over three JSON clips, named after the three states,
 * while the figure is inactive and then activates it. Tests pick a state with Play, step time with
 * Frames and compare the arm or body with a value interpolated by hand. The last test needs no
 * figure and feeds malformed clips straight to the JSON reader.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine_test.h"

namespace engine::test {
namespace {

// A figure with one arm, whose animator states pose it through clips made from JSON.
class AnimatorPoseTest : public EngineTest {
  protected:
    static std::shared_ptr<AnimationClip> Clip(const std::string& name, const std::string& json) {
        auto clip = AnimationClip::FromJson(nlohmann::ordered_json::parse(json), name);
        EXPECT_TRUE(clip) << name;
        clip->name(name);
        return clip;
    }

    void SetUp() override {
        EngineTest::SetUp();
        GameObject* go = GameObject::Create("Figure");
        arm_ = GameObject::Create("Arm", GameObject::Create("Body", go->transform())->transform())
                   ->transform();
        // The rest position: y = 1 is what the arm must return to once no clip moves it.
        arm_->localPosition({0.3f, 1.0f, 0.0f});
        go->SetActive(false);
        animator_ = go->AddComponent<Animator>();
        animator_->states = {"Idle", "Move", "Waving"};
        animator_->parameters = {{"Speed", AnimatorParameterType::Float}};
        // No blend, so a pose can be checked one frame after a change of state; the blend test
        // sets its own duration.
        animator_->transitionDuration = 0.0f;
        animator_->clips = {
            Clip("Idle", R"({"loop": true, "tracks": [{"path": "Body", "localScale": [
                {"time": 0, "value": [1, 1, 1]}, {"time": 1, "value": [1, 2, 1]},
                {"time": 2, "value": [1, 1, 1]}]}]})"),
            Clip("Move", R"({"loop": true, "speedParameter": "Speed", "tracks": [
                {"path": "Body/Arm", "localEulerAngles": [{"time": 0, "value": [0, 0, 0]},
                                                          {"time": 1, "value": [40, 0, 0]}]}]})"),
            Clip("Waving", R"({"next": "Idle", "tracks": [{"path": "Body/Arm", "localPosition": [
                {"time": 0, "value": [0.3, 1, 0]}, {"time": 0.5, "value": [0.3, 2, 0]}]}]})")};
        go->SetActive(true);
    }

    float ArmPitch() const { return arm_->localEulerAngles().x; }
    float BodyHeight() const { return arm_->parent()->localScale().y; }

    Animator* animator_ = nullptr;
    Transform* arm_ = nullptr;
};

TEST_F(AnimatorPoseTest, TheCurrentStatesClipPosesThePartsItNames) {
    // 0.5 s lies midway between the keys at 0 and 1 s; the 1.5 s reached below lies midway between
    // those at 1 and 2 s.
    Frames(50, 0.01f);
    EXPECT_NEAR(BodyHeight(), 1.5f, 1e-3) << "half way up the idle clip";
    Frames(100, 0.01f);
    EXPECT_NEAR(BodyHeight(), 1.5f, 1e-3) << "looped: half way down again";
}

TEST_F(AnimatorPoseTest, TheSpeedParameterPacesTheClipAndANegativeOnePlaysItBackwards) {
    struct Case {
        float speed;
        float pitchAfterQuarterSecond;
    };
    // Move turns the arm 40 degrees over 1 s, so 0.25 s at speed 2 gives 20. At -1 the time wraps
    // from 0 to the end and reaches 0.75 s, hence 30.
    for (const Case& c : {Case{1.0f, 10.0f}, Case{2.0f, 20.0f}, Case{0.0f, 0.0f}, Case{-1.0f, 30.0f}}) {
        // Play on the current state would not restart it, so Move has to be left before the next
        // case.
        animator_->Play("Idle");
        Frames(1, 0.01f);
        animator_->SetFloat("Speed", c.speed);
        animator_->Play("Move");
        Frames(25, 0.01f);
        EXPECT_NEAR(ArmPitch(), c.pitchAfterQuarterSecond, 0.05f) << "speed " << c.speed;
    }
}

TEST_F(AnimatorPoseTest, PartsTheNewClipLeavesAloneGoBackToRest) {
    Frames(50, 0.01f);
    animator_->SetFloat("Speed", 1.0f);
    animator_->Play("Move");
    Frames(1, 0.01f);
    EXPECT_NEAR(BodyHeight(), 1.0f, 1e-4) << "the idle breathing no longer holds the body";
}

TEST_F(AnimatorPoseTest, AChangeOfStateBlendsFromThePoseItHad) {
    animator_->transitionDuration = 0.2f;
    animator_->SetFloat("Speed", 1.0f);
    animator_->Play("Move");
    Frames(50, 0.01f);
    const float walking = ArmPitch();
    EXPECT_NEAR(walking, 20.0f, 0.1f);
    animator_->Play("Idle");
    // Idle has no track for the arm, so the blend goes to its rest pitch of 0: 0.1 s of the 0.2 s
    // takes 20 to about 10.
    Frames(10, 0.01f);
    EXPECT_NEAR(ArmPitch(), walking / 2, 0.5f) << "half way back after half the blend";
    Frames(10, 0.01f);
    EXPECT_NEAR(ArmPitch(), 0.0f, 1e-3);
}

TEST_F(AnimatorPoseTest, AClipThatEndsHandsOverToItsNextState) {
    animator_->Play("Waving");
    Frames(25, 0.01f);
    EXPECT_NEAR(arm_->localPosition().y, 1.5f, 1e-3);
    EXPECT_TRUE(animator_->IsInState("Waving"));
    // 0.55 s in all passes the 0.5 s end of Waving, which does not loop and names Idle as next.
    Frames(30, 0.01f);
    EXPECT_TRUE(animator_->IsInState("Idle"));
    Frames(1, 0.01f);
    EXPECT_NEAR(arm_->localPosition().y, 1.0f, 1e-4) << "the arm is back at rest";
}

TEST_F(AnimatorPoseTest, AClipNamingAPartThatIsNotThereWarnsAndPosesTheRest) {
    LogCapture log;
    // No state is called Sit and the clip is not played, yet its unknown path is reported while
    // Idle goes on posing Body.
    animator_->clips.push_back(Clip("Sit", R"({"tracks": [{"path": "Legs", "localScale": [
        {"time": 0, "value": [1, 1, 1]}]}]})"));
    Frames(50, 0.01f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"Legs\""));
    EXPECT_NEAR(BodyHeight(), 1.5f, 1e-3);
}

TEST(AnimationClipTracks, BrokenTracksAreRefusedNamingTheField) {
    struct Case {
        const char* json;
        const char* named;
    };
    const Case cases[] = {
        {R"({"tracks": [{"path": "A"}]})", "\"tracks\"[0] keys 0 properties"},
        {R"({"tracks": [{"path": "A", "localScale": [], "localPosition": []}]})", "keys 2 properties"},
        {R"({"tracks": [{"path": "A", "scale": []}]})", "unknown field \"scale\""},
        {R"({"tracks": [{"path": 3, "localScale": []}]})", "\"tracks\"[0].path"},
        {R"({"tracks": [{"localScale": [{"time": 1, "value": [1, 1, 1]}, {"time": 0, "value": [1, 1, 1]}]}]})",
         "\"tracks\"[0].localScale[1]"},
        {R"({"loop": 1})", "\"loop\""},
        {R"({"next": false})", "\"next\""},
    };
    for (const Case& c : cases) {
        // A fresh capture per case, so an earlier message cannot satisfy a later check.
        LogCapture log;
        EXPECT_FALSE(AnimationClip::FromJson(nlohmann::ordered_json::parse(c.json), "clip")) << c.json;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.named)) << c.json;
    }
}

}  // namespace
}  // namespace engine::test
