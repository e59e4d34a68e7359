/*
 * Builds small object trees, steps frames and compares the callbacks that Recorder writes to the
 * shared Calls list. A component gets Awake and OnEnable when it is added to an active object,
 * Start before its first Update, then Update and LateUpdate in each frame while it is active and
 * enabled. Further tests cover lookups through the tree, exceptions in callbacks, objects that
 * survive a clear and the scene's lists of components to call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine_test.h"

namespace engine::test {
namespace {

using Strings = std::vector<std::string>;

class LifecycleTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Calls().clear();
    }
};

TEST_F(LifecycleTest, AwakeAndOnEnableAtAddStartBeforeFirstUpdate) {
    auto* go = GameObject::Create("a");
    go->AddComponent<Recorder>();
    EXPECT_EQ(Calls(), (Strings{"a:Awake", "a:OnEnable"}));
    Engine::Step(0.1f);
    EXPECT_EQ(Calls(), (Strings{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate"}));
}

TEST_F(LifecycleTest, UpdateRunsInHierarchyOrderDepthFirst) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    auto* a1 = GameObject::Create("a1", a->transform());
    auto* a1x = GameObject::Create("a1x", a1->transform());
    auto* a2 = GameObject::Create("a2", a->transform());
    // The components are added in an order unlike that of the tree, so the result shows that calls
    // follow the hierarchy and not the order of adding.
    for (auto* go : {b, a2, a1x, a1, a}) go->AddComponent<Recorder>();
    Engine::Step(0.1f);
    Calls().clear();
    Engine::Step(0.1f);
    // Every Update comes before the first LateUpdate, and within each pass a parent goes before
    // its children: a, a1, a1x, a2, and then the next root, b.
    EXPECT_EQ(Calls(), (Strings{"a:Update", "a1:Update", "a1x:Update", "a2:Update", "b:Update", "a:LateUpdate",
                                "a1:LateUpdate", "a1x:LateUpdate", "a2:LateUpdate", "b:LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectsGetNoCallsUntilActivated) {
    auto* parent = GameObject::Create("p");
    auto* child = GameObject::Create("c", parent->transform());
    parent->SetActive(false);
    // The parent is already inactive here, so even Awake is held back until it is activated. The
    // child's own flag stays true, and only its state in the hierarchy is false.
    child->AddComponent<Recorder>();
    Engine::Step(0.1f);
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());

    parent->SetActive(true);
    EXPECT_EQ(Calls(), (Strings{"c:Awake", "c:OnEnable"}));
    parent->SetActive(false);
    EXPECT_EQ(Calls().back(), "c:OnDisable");
}

TEST_F(LifecycleTest, DisabledComponentStartsWhenFirstEnabled) {
    auto* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>();
    // The component is disabled before any frame, when Awake and OnEnable have run but Start
    // hasn't. Enabling it later brings a second OnEnable and the overdue Start, but no second
    // Awake.
    r->enabled(false);
    Engine::Step(0.1f);
    EXPECT_EQ(Calls(), (Strings{"a:Awake", "a:OnEnable", "a:OnDisable"}));
    Calls().clear();
    r->enabled(true);
    Engine::Step(0.1f);
    EXPECT_EQ(Calls(), (Strings{"a:OnEnable", "a:Start", "a:Update", "a:LateUpdate"}));
}

TEST_F(LifecycleTest, BuildBatchWakesAfterTheWholeTreeExists) {
    struct SeesSibling : Component {
        ENGINE_COMPONENT(SeesSibling)
    public:
        bool sawChild = false;

    protected:
        void Awake() override { sawChild = transform()->Find("child/leaf") != nullptr; }
    };
    Scene& scene = Scene::active();
    // Between BeginBuild and EndBuild, Awake is held back, so the probe, added before child and
    // leaf exist, can still find child/leaf in its Awake. Outside a batch AddComponent would wake
    // it at once and sawChild would stay false.
    scene.BeginBuild();
    auto* root = GameObject::Create("root");
    auto* probe = root->AddComponent<SeesSibling>();
    auto* child = GameObject::Create("child", root->transform());
    GameObject::Create("leaf", child->transform())->AddComponent<Recorder>();
    EXPECT_TRUE(Calls().empty());
    scene.EndBuild();
    EXPECT_TRUE(probe->sawChild);
    EXPECT_EQ(Calls(), (Strings{"leaf:Awake", "leaf:OnEnable"}));
}

TEST_F(LifecycleTest, ExceptionInCallbackIsLoggedAndFrameGoesOn) {
    struct Throws : Component {
        ENGINE_COMPONENT(Throws)
    protected:
        void Update() override { throw std::out_of_range("index 7 of 3"); }
    };
    LogCapture log;
    GameObject::Create("bad")->AddComponent<Throws>();
    GameObject::Create("good")->AddComponent<Recorder>();
    Engine::Step(0.1f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Throws on 'bad' Update: index 7 of 3"));
    // The object bad comes first in hierarchy order, so an Update of good shows that the pass went
    // on after the throw.
    EXPECT_NE(std::find(Calls().begin(), Calls().end(), "good:Update"), Calls().end());
}

TEST_F(LifecycleTest, ComponentLookupsFollowHierarchyAndActivity) {
    auto* root = GameObject::Create("root");
    auto* off = GameObject::Create("off", root->transform());
    auto* on = GameObject::Create("on", root->transform());
    auto* deep = GameObject::Create("deep", off->transform());
    auto* rOff = deep->AddComponent<Recorder>();
    auto* rOn = on->AddComponent<Recorder>();
    off->SetActive(false);

    // Switching off the object named off makes deep inactive too, so the plain lookup passes over
    // rOff and finds rOn. With true, inactive objects count as well, and rOff comes first because
    // off is the earlier sibling.
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), rOn);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), rOff);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(), (std::vector<Recorder*>{rOn}));
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true), (std::vector<Recorder*>{rOff, rOn}));
    EXPECT_EQ(deep->GetComponentInParent<Transform>(), deep->transform());
    EXPECT_EQ(rOff->GetComponentInParent<Recorder>(), rOff);
    EXPECT_EQ(root->GetComponent<Recorder>(), nullptr);
}

TEST_F(LifecycleTest, InterfaceLookupFindsImplementingComponent) {
    struct IGreets {
        virtual ~IGreets() = default;
        virtual std::string Greet() = 0;
    };
    struct Greeter : Component, IGreets {
        ENGINE_COMPONENT(Greeter)
    public:
        std::string Greet() override { return "hi"; }
    };
    auto* go = GameObject::Create("g");
    go->AddComponent<Recorder>();
    go->AddComponent<Greeter>();
    // IGreets has no tie to Component, so the lookup has to go by the component's real type. The
    // Ref made from the interface pointer must still notice when the object is destroyed.
    IGreets* i = go->GetComponent<IGreets>();
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->Greet(), "hi");
    Ref<IGreets> ref(i);
    Object::DestroyImmediate(go);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, SetAsFirstSiblingOrdersRootsAndDontDestroyOnLoadSurvivesClear) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    b->transform()->SetAsFirstSibling();
    EXPECT_EQ(Scene::active().GetRootGameObjects(), (std::vector<GameObject*>{b, a}));
    GameObject::DontDestroyOnLoad(a);
    Ref<GameObject> ra(a), rb(b);
    Scene::active().Clear(true);
    EXPECT_TRUE(ra);
    EXPECT_FALSE(rb);
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

// A base that updates and a type that inherits its Update: both must be walked; a type with no
// Update of its own anywhere must not be.
class UpdatingBase : public Component {
protected:
    void Update() override { ++updates; }

public:
    int updates = 0;
};
class InheritsUpdate final : public UpdatingBase {
    ENGINE_COMPONENT(InheritsUpdate)
};
class NeverUpdates final : public Component {
    ENGINE_COMPONENT(NeverUpdates)
};
class OnlyLate final : public Component {
    ENGINE_COMPONENT(OnlyLate)
protected:
    // The empty body still counts: a place in the list depends on the override and not on what it
    // does.
    void LateUpdate() override {}
};

TEST_F(EngineTest, FrameListsHoldOnlyComponentsThatOverrideTheirCallback) {
    GameObject* go = GameObject::Create("Mixed");
    auto* inherits = go->AddComponent<InheritsUpdate>();
    auto* never = go->AddComponent<NeverUpdates>();
    auto* late = go->AddComponent<OnlyLate>();
    Frames(2);
    EXPECT_EQ(inherits->updates, 2);
    const auto& updates = Scene::active().UpdateList();
    const auto& lates = Scene::active().LateUpdateList();
    // Comparing the whole list also shows that the object's own transform isn't in it.
    EXPECT_EQ(updates, (std::vector<Component*>{inherits}));
    EXPECT_EQ(lates, (std::vector<Component*>{late}));
    EXPECT_EQ(std::count(updates.begin(), updates.end(), never), 0);
}

}  // namespace
}  // namespace engine::test
