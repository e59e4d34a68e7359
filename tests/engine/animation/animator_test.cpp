/*
 * Drives an Animator with no clips as a bare state machine: which state it is in, how long it has
 * been there and what its parameters hold. Figure fills in the component on an inactive object and
 * then activates it, so the default state is picked from the finished list. Unknown names and
 * wrong parameter kinds are expected to log a warning and leave the current values alone.
 */
#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine_test.h"

namespace engine::test {
namespace {

class AnimatorTest : public EngineTest {
  protected:
    // A figure's animator as its template describes it; it wakes when activated.
    Animator* Figure(std::string defaultState = "Idle") {
        GameObject* go = GameObject::Create("Figure");
        go->SetActive(false);
        auto* a = go->AddComponent<Animator>();
        a->states = {"Idle", "Move", "Sit", "Waving"};
        a->defaultState = std::move(defaultState);
        a->parameters = {{"Speed", AnimatorParameterType::Float},
                         {"Seated", AnimatorParameterType::Bool},
                         {"Jump", AnimatorParameterType::Trigger}};
        go->SetActive(true);
        return a;
    }
};

TEST_F(AnimatorTest, StartsInTheDefaultStateAndPlaysNamedStates) {
    Animator* a = Figure();
    EXPECT_EQ(a->currentState(), "Idle");
    Frames(30, 0.01f);
    EXPECT_NEAR(a->timeInState(), 0.3f, 1e-5);

    a->Play("Move");
    EXPECT_TRUE(a->IsInState("Move"));
    // Entering a state starts its time at 0, dropping the 0.3 s spent in Idle.
    EXPECT_EQ(a->timeInState(), 0);
    // Speed scales the clock of the state: 10 frames of 0.01 s at 2 add 0.2 s.
    a->speed = 2;
    Frames(10, 0.01f);
    EXPECT_NEAR(a->timeInState(), 0.2f, 1e-5);
    a->Play("Move");
    EXPECT_NEAR(a->timeInState(), 0.2f, 1e-5) << "playing the current state keeps it running";

    Time::timeScale(0);
    Frames(10, 0.01f);
    EXPECT_NEAR(a->timeInState(), 0.2f, 1e-5) << "animation runs on game time";
}

TEST_F(AnimatorTest, AnUnknownStateIsLoggedAndChangesNothing) {
    Animator* a = Figure();
    LogCapture log;
    a->Play("Dance");
    EXPECT_EQ(a->currentState(), "Idle");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Dance"));
}

TEST_F(AnimatorTest, AMissingDefaultStateFallsBackToTheFirstState) {
    LogCapture log;
    EXPECT_EQ(Figure("")->currentState(), "Idle");
    // Read before the second Figure is made, as its unknown "Run" adds a warning to the same
    // capture.
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    EXPECT_EQ(Figure("Run")->currentState(), "Idle");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Run"));
}

TEST_F(AnimatorTest, ParametersKeepTheirValuesByNameAndKind) {
    Animator* a = Figure();
    a->SetFloat("Speed", 1.5f);
    a->SetBool("Seated", true);
    a->SetTrigger("Jump");
    EXPECT_FLOAT_EQ(a->GetFloat("Speed"), 1.5f);
    EXPECT_TRUE(a->GetBool("Seated"));
    EXPECT_TRUE(a->GetTrigger("Jump"));
    a->ResetTrigger("Jump");
    EXPECT_FALSE(a->GetTrigger("Jump"));

    LogCapture log;
    // Both calls are refused with a warning: Seated keeps its true, and reading the undeclared
    // Sped gives 0.
    a->SetFloat("Seated", 3);  // a bool, not a float
    a->SetFloat("Sped", 3);    // not declared
    EXPECT_TRUE(a->GetBool("Seated"));
    EXPECT_EQ(a->GetFloat("Sped"), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"Seated\" is a bool"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no float parameter \"Sped\""));
}

}  // namespace
}  // namespace engine::test
