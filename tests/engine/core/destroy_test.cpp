/*
 * Checks when a destroyed object really goes and which callbacks it still gets. Destroy leaves its
 * target alive until the frame ends or the given delay has passed, while DestroyImmediate ends it
 * inside the call. A Ref reads false once its object is gone, so the tests watch through handles
 * where a raw pointer would dangle. The callbacks are compared through the Calls list that
 * Recorder writes to.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine_test.h"

namespace engine::test {
namespace {

using Strings = std::vector<std::string>;

class DestroyTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Calls outlives a single test, so entries left by an earlier one would break the exact
        // comparisons of the whole list.
        Calls().clear();
    }
};

// Destroys its target during Update, deferred or at once.
struct Destroyer : Component {
    ENGINE_COMPONENT(Destroyer)
public:
    Ref<GameObject> target;
    bool immediate = false;
    bool sawTargetAliveAfterCall = false;

protected:
    void Update() override {
        if (!target) return;
        if (immediate) Object::DestroyImmediate(target.get());
        else Object::Destroy(target.get());
        sawTargetAliveAfterCall = static_cast<bool>(target);
    }
};

TEST_F(DestroyTest, DeferredDestroyTakesEffectAtEndOfFrame) {
    auto* victim = GameObject::Create("v");
    victim->AddComponent<Recorder>();
    auto* d = GameObject::Create("d")->AddComponent<Destroyer>();
    d->target = victim;
    Ref<GameObject> handle(victim);
    Engine::Step(0.1f);
    EXPECT_TRUE(d->sawTargetAliveAfterCall);  // still there for the rest of the frame
    EXPECT_FALSE(handle);                      // gone once the frame has ended
    EXPECT_EQ(Calls(), (Strings{"v:Awake", "v:OnEnable", "v:Start", "v:Update", "v:LateUpdate", "v:OnDisable",
                                "v:OnDestroy"}));
}

TEST_F(DestroyTest, DestroyImmediateIsAtOnceAndSkipsLaterCallbacks) {
    auto* d = GameObject::Create("d")->AddComponent<Destroyer>();
    auto* victim = GameObject::Create("v");  // after d: its Update would come later this frame
    victim->AddComponent<Recorder>();
    d->target = victim;
    d->immediate = true;
    Engine::Step(0.1f);
    EXPECT_FALSE(d->sawTargetAliveAfterCall);
    // v had its Start before d's Update ran but was removed before its own Update came, so
    // OnDisable and OnDestroy follow directly on Start.
    EXPECT_EQ(Calls(), (Strings{"v:Awake", "v:OnEnable", "v:Start", "v:OnDisable", "v:OnDestroy"}));
}

TEST_F(DestroyTest, DestroyingParentDestroysChildrenAndDetaches) {
    auto* parent = GameObject::Create("p");
    auto* child = GameObject::Create("c", parent->transform());
    child->AddComponent<Recorder>();
    Ref<GameObject> rc(child);
    Object::DestroyImmediate(parent);
    EXPECT_FALSE(rc);
    EXPECT_EQ(Calls().back(), "c:OnDestroy");
    EXPECT_TRUE(Scene::active().GetRootGameObjects().empty());
}

TEST_F(DestroyTest, DestroyingAComponentKeepsItsObject) {
    auto* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>();
    Ref<Recorder> ref(r);
    Object::Destroy(r);
    EXPECT_TRUE(ref);
    Engine::Step(0.1f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    // The one component left is the transform, which the object has without anyone adding it.
    EXPECT_EQ(go->components().size(), 1u);
}

TEST_F(DestroyTest, DestroyWithDelayWaitsGameTime) {
    auto* go = GameObject::Create("a");
    Ref<GameObject> ref(go);
    Object::Destroy(go, 0.25f);
    // Two frames make 0.2 s, short of the 0.25 s delay; the third brings 0.3 s and the object is
    // gone.
    Frames(2, 0.1f);
    EXPECT_TRUE(ref);
    Frames(1, 0.1f);
    EXPECT_FALSE(ref);
}

TEST_F(DestroyTest, ReachingThroughDeadHandleThrowsAndIsLogged) {
    struct UsesDead : Component {
        ENGINE_COMPONENT(UsesDead)
    public:
        Ref<GameObject> other;

    protected:
        void Update() override { other->SetActive(false); }
    };
    auto* other = GameObject::Create("other");
    auto* u = GameObject::Create("u")->AddComponent<UsesDead>();
    u->other = other;
    Object::DestroyImmediate(other);
    LogCapture log;
    Engine::Step(0.1f);
    // The Step above must return normally: the exception from the dead Ref is caught around the
    // callback and logged once, with the names of the component, the object and the callback.
    EXPECT_EQ(log.Count(LogLevel::Error, "UsesDead on 'u' Update"), 1);
}

}  // namespace
}  // namespace engine::test
