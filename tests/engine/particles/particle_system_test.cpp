/*
 * Steps a particle system through 0.1 s frames and checks when it plays, stops and rewinds. The
 * fixture's helper hands back a stopped, one-second, non-looping effect, so a test starts it
 * explicitly and changes only what it needs. The last test builds its own objects instead, because
 * starting on activation is what it checks.
 */
#include "engine/particles/particle_system.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine_test.h"

namespace engine::test {
namespace {

class ParticleSystemTest : public EngineTest {
  protected:
    ParticleSystem* Effect(const char* name, Transform* parent = nullptr) {
        auto* p = GameObject::Create(name, parent)->AddComponent<ParticleSystem>();
        p->Stop(false);  // added to an active object, it played on awake
        p->duration = 1.0f;
        p->loop = false;
        return p;
    }
};

TEST_F(ParticleSystemTest, AOnceOnlyEffectStopsAfterItsDuration) {
    ParticleSystem* p = Effect("Done");
    EXPECT_FALSE(p->isPlaying());
    p->Play();
    EXPECT_TRUE(p->isPlaying());
    // Nine frames reach 0.9, inside the one-second duration; two more reach 1.1, clearly past it,
    // so rounding at exactly 1.0 cannot decide the result.
    Frames(9, 0.1f);
    EXPECT_TRUE(p->isPlaying());
    EXPECT_NEAR(p->time(), 0.9f, 1e-5);
    Frames(2, 0.1f);
    EXPECT_FALSE(p->isPlaying());

    p->Play();
    Frames(5, 0.1f);
    p->Play();
    EXPECT_EQ(p->time(), 0) << "playing again starts over";
    p->Stop();
    EXPECT_FALSE(p->isPlaying());
}

TEST_F(ParticleSystemTest, ALoopingEffectPlaysUntilStoppedAndFollowsGameTime) {
    ParticleSystem* p = Effect("Trail");
    p->loop = true;
    p->Play();
    // 2.5 s of a one-second loop wraps twice and leaves time() at 0.5.
    Frames(25, 0.1f);
    EXPECT_TRUE(p->isPlaying());
    EXPECT_NEAR(p->time(), 0.5f, 1e-4);
    Time::timeScale(0);
    Frames(5, 0.1f);
    EXPECT_NEAR(p->time(), 0.5f, 1e-4);
}

TEST_F(ParticleSystemTest, PlayOnAwakeAndChildrenFollowTheirParent) {
    GameObject* go = GameObject::Create("Sparkles");
    // Deactivated first, so that the child's playOnAwake can be cleared before activation acts on
    // it.
    go->SetActive(false);
    auto* parent = go->AddComponent<ParticleSystem>();
    auto* child = GameObject::Create("Stars", go->transform())->AddComponent<ParticleSystem>();
    child->playOnAwake = false;
    go->SetActive(true);
    EXPECT_TRUE(parent->isPlaying());
    EXPECT_FALSE(child->isPlaying());

    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    parent->Stop();
    EXPECT_FALSE(child->isPlaying());
    parent->Play(false);
    EXPECT_FALSE(child->isPlaying());

    go->SetActive(false);
    EXPECT_FALSE(parent->isPlaying()) << "a hidden effect stops";
}

}  // namespace
}  // namespace engine::test
