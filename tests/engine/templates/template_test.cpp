/*
 * Tests JSON object templates from reading to live copies, and the scene files that use the same
 * format. FromText or Load builds an object tree that never wakes, and Instantiate turns it into
 * scene objects whose references point into the new copy. The Holder component carries values of
 * many kinds through these steps, and its Awake records what was already set when it ran. The
 * resource root and the template cache are shared by the process, so the fixture resets both
 * around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/component_registry.h"
#include "engine/core/log.h"
#include "engine/physics/layer_mask.h"
#include "engine/resources/resources.h"
#include "engine/serialize/fields.h"
#include "engine/templates/instantiate.h"
#include "engine/templates/object_template.h"
#include "engine/templates/scene_loader.h"
#include "engine_test.h"
#include "scratch_folder.h"

namespace engine::test {
namespace {

// A plain struct, not a component. Its own Serialize lets the field reader descend into a list of
// them, which is also how an error can name "spots[0].cell".
struct Spot {
    std::string label;
    Vector2Int cell;
    void Serialize(Fields& f) {
        f("label", label);
        f("cell", cell);
    }
};

// A component with one field of every kind a template can hold. Awake notes what it sees, so a
// test can tell that references were set before any Awake ran.
class Holder : public Component {
    ENGINE_COMPONENT(Holder)
  public:
    bool flag = false;
    int count = 0;
    float speed = 0;
    std::string title;
    Vector3 offset;
    Color tint;
    Quaternion turn;
    Ref<GameObject> target;
    Ref<Holder> peer;
    std::vector<int> numbers;
    std::vector<Spot> spots;
    EventList onDone;
    // Left out of Serialize, so neither a template nor a copy can fill it: it stays empty until
    // Awake has run on that very object.
    std::string seenInAwake;

    // The strings are the keys a template may use under "fields"; any other key, such as "sped",
    // is an error. A new field has to be listed here to be read from a template.
    void Serialize(Fields& f) override {
        f("flag", flag);
        f("count", count);
        f("speed", speed);
        f("title", title);
        f("offset", offset);
        f("tint", tint);
        f("turn", turn);
        f("target", target);
        f("peer", peer);
        f("numbers", numbers);
        f("spots", spots);
        f("onDone", onDone);
    }

  protected:
    // An unset peer gives "none", which keeps the case apart from an Awake that never ran and left
    // the string empty.
    void Awake() override {
        seenInAwake = peer ? peer->title : "none";
        // The lambda holds `this`, so a call wired to "Holder.Bump" changes the count of the
        // object that registered it.
        RegisterMethod("Bump", [this] { ++count; });
    }
};

}  // namespace
}  // namespace engine::test

// The macro stands at global scope, so both namespaces are closed before it and opened again after
// it. The unnamed namespace's Holder can still be reached as engine::test::Holder within this
// source file. Templates below use the short name "Holder".
ENGINE_REGISTER_COMPONENT(engine::test::Holder, "tests.Holder", "tests")

namespace engine::test {
namespace {

// References begin with "@" and start from the object that owns the component: "@" is that object,
// "@.." its parent, "@Cell/Cup" a descendant by path, and ":Holder" after the path picks a
// component instead of the object. The tree has links down, up and to itself, so a copy that
// misses one of these directions is noticed.
constexpr const char* kBlock = R"({
  "name": "Block", "layer": 3, "position": [1, 2, 3], "rotation": [0, 90, 0],
  "components": [ { "type": "Holder", "fields": {
      "flag": true, "count": 7, "speed": 2.5, "title": "root", "offset": [1, 0, -1],
      "tint": "#FF000080", "turn": [0, 0, 90], "target": "@Cell/Cup", "peer": "@Cell:Holder",
      "numbers": [4, 5, 6], "spots": [ {"label": "a", "cell": [1, 2]} ],
      "onDone": [ {"target": "@", "method": "Holder.Bump"} ] } } ],
  "children": [
    { "name": "Cell", "active": false,
      "components": [ { "type": "Holder", "fields": { "title": "cell", "target": "@.." } } ],
      "children": [ { "name": "Cup", "scale": [2, 2, 2] } ] }
  ]
})";

class TemplateTest : public EngineTest {
  protected:
    // Clearing the cache keeps a template from an earlier test from answering for the same path in
    // this test's folder.
    void SetUp() override {
        EngineTest::SetUp();
        saved_ = Resources::Root();
        Resources::SetRoot(scratch_.path());
        ObjectTemplate::ClearCache();
    }
    void TearDown() override {
        ObjectTemplate::ClearCache();
        Resources::SetRoot(saved_);
        EngineTest::TearDown();
    }
    // Takes the path without extension, the same string that is later given to Load or to a
    // "template" entry.
    void WriteTemplate(const std::string& path, std::string_view text) {
        scratch_.Write(path + ".json", text);
    }

    ScratchFolder scratch_;
    std::filesystem::path saved_;
};

TEST_F(TemplateTest, ReadsEveryKindOfField) {
    auto tpl = ObjectTemplate::FromText(kBlock, "Block.json");
    ASSERT_TRUE(tpl);
    GameObject& root = tpl->root();
    auto* h = root.GetComponent<Holder>();
    ASSERT_TRUE(h);
    EXPECT_EQ(root.layer(), 3);
    EXPECT_EQ(root.transform()->localPosition(), Vector3(1, 2, 3));
    EXPECT_TRUE(h->flag);
    EXPECT_EQ(h->count, 7);
    EXPECT_FLOAT_EQ(h->speed, 2.5f);
    EXPECT_EQ(h->title, "root");
    EXPECT_EQ(h->offset, Vector3(1, 0, -1));
    // The last two hex digits of "#FF000080" are the alpha: 0x80 is 128, and 128 / 255 is about
    // 0.502.
    EXPECT_NEAR(h->tint.a, 128 / 255.0f, 1e-6);
    // The angle goes through a quaternion and back, so it is compared with a tolerance.
    EXPECT_NEAR(h->turn.eulerAngles().z, 90, 1e-3);
    EXPECT_EQ(h->numbers, (std::vector<int>{4, 5, 6}));
    ASSERT_EQ(h->spots.size(), 1u);
    EXPECT_EQ(h->spots[0].cell, Vector2Int(1, 2));
    GameObject* cell = root.transform()->Find("Cell")->gameObject();
    // In the template itself, references already point at objects of the template's own tree.
    EXPECT_EQ(h->target.get(), root.transform()->Find("Cell/Cup")->gameObject());
    EXPECT_EQ(h->peer.get(), cell->GetComponent<Holder>());
    EXPECT_EQ(cell->GetComponent<Holder>()->target.get(), &root);
    EXPECT_FALSE(cell->activeSelf());
    EXPECT_EQ(h->seenInAwake, "") << "a template never wakes";
}

TEST_F(TemplateTest, CopyReferencesPointIntoTheCopyAndTheTemplateStaysAsItWas) {
    auto tpl = ObjectTemplate::FromText(kBlock, "Block.json");
    ASSERT_TRUE(tpl);
    GameObject* outside = GameObject::Create("Outside");
    // One copy gets a parent and the other none, so both ways of placing a copy are covered.
    GameObject* a = Instantiate(*tpl, outside->transform());
    GameObject* b = Instantiate(*tpl);
    ASSERT_TRUE(a && b);

    auto* ha = a->GetComponent<Holder>();
    GameObject* cellA = a->transform()->Find("Cell")->gameObject();
    EXPECT_EQ(ha->target.get(), a->transform()->Find("Cell/Cup")->gameObject());
    EXPECT_EQ(ha->peer.get(), cellA->GetComponent<Holder>());
    EXPECT_EQ(cellA->GetComponent<Holder>()->target.get(), a);
    // Two copies of one template must not share a peer; each has its own Cell.
    EXPECT_NE(ha->peer.get(), b->GetComponent<Holder>()->peer.get());
    EXPECT_EQ(a->transform()->parent(), outside->transform());
    EXPECT_EQ(a->transform()->Find("Cell/Cup")->localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(a->layer(), 3);
    // The peer sits on the inactive Cell, which has not woken, yet its title can be read. Had
    // Awake run before the references were set, this would be "none".
    EXPECT_EQ(ha->seenInAwake, "cell") << "Awake runs once the whole copy has its fields";

    // The wired call reaches the copy itself, not the template.
    ha->onDone.Invoke();
    // The template sets count to 7, so one call gives 8 here, while the other copy and the
    // template keep 7.
    EXPECT_EQ(ha->count, 8);
    EXPECT_EQ(b->GetComponent<Holder>()->count, 7);
    EXPECT_EQ(tpl->root().GetComponent<Holder>()->count, 7);

    // A string, a vector and the transform are changed in turn, since each could be shared with
    // the template by mistake.
    ha->title = "changed";
    ha->numbers.push_back(9);
    a->transform()->localPosition(Vector3(9, 9, 9));
    EXPECT_EQ(tpl->root().GetComponent<Holder>()->title, "root");
    EXPECT_EQ(tpl->root().GetComponent<Holder>()->numbers.size(), 3u);
    EXPECT_EQ(tpl->root().transform()->localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(Instantiate(*tpl)->GetComponent<Holder>()->title, "root");
}

TEST_F(TemplateTest, CopyOfAnInactiveObjectStaysAsleep) {
    // The peer is the component itself, so once Awake runs it must read its own title, "me".
    auto tpl = ObjectTemplate::FromText(R"({"name": "Off", "active": false,
        "components": [{"type": "Holder", "fields": {"peer": "@:Holder", "title": "me"}}]})",
                                        "Off.json");
    ASSERT_TRUE(tpl);
    GameObject* copy = Instantiate(*tpl);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->GetComponent<Holder>()->seenInAwake, "");
    // Activating the copy is what runs the Awake that Instantiate held back.
    copy->SetActive(true);
    EXPECT_EQ(copy->GetComponent<Holder>()->seenInAwake, "me");
}

TEST_F(TemplateTest, NestedTemplateIsCopiedWithOverrides) {
    WriteTemplate("Parts/Cup", R"({"name": "Cup", "position": [0, 1, 0],
        "components": [{"type": "Holder", "fields": {"count": 1, "title": "cup", "peer": "@:Holder"}}]})");
    // The first entry overrides name, position and count; its title is not mentioned and must stay
    // "cup". The second entry overrides nothing and comes out as the plain Cup at (0, 1, 0).
    WriteTemplate("Parts/Tray", R"({"name": "Tray", "children": [
        {"template": "Parts/Cup", "name": "Left", "position": [-1, 0, 0],
         "components": [{"type": "Holder", "fields": {"count": 5}}]},
        {"template": "Parts/Cup"} ]})");
    auto tray = ObjectTemplate::Load("Parts/Tray");
    ASSERT_TRUE(tray);
    GameObject* copy = Instantiate(*tray);
    Transform* left = copy->transform()->Find("Left");
    Transform* plain = copy->transform()->Find("Cup");
    ASSERT_TRUE(left && plain);
    EXPECT_EQ(left->localPosition(), Vector3(-1, 0, 0));
    EXPECT_EQ(plain->localPosition(), Vector3(0, 1, 0));
    auto* leftHolder = left->gameObject()->GetComponent<Holder>();
    EXPECT_EQ(leftHolder->count, 5);
    EXPECT_EQ(leftHolder->title, "cup");
    // An override for a component type the nested template already has changes that component; it
    // does not add a second one.
    EXPECT_EQ(left->gameObject()->GetComponents<Holder>().size(), 1u);
    EXPECT_EQ(leftHolder->peer.get(), leftHolder) << "a nested copy's own references are remapped";
    // Overrides apply to the nested copy alone, so the Cup template itself still has a count of 1.
    EXPECT_EQ(ObjectTemplate::Load("Parts/Cup")->root().GetComponent<Holder>()->count, 1);
}

TEST_F(TemplateTest, BrokenFilesGiveOneErrorNamingFileAndFieldAndNoObject) {
    // `expected` is a part of the message, holding the file, the path of the object, and the
    // component and field where there is one.
    struct Case {
        const char* text;
        const char* expected;
    };
    // Some cases differ only slightly: 99999999999 is a whole number but above 2147483647, the
    // highest 32-bit int, so it is out of range, while 1.5 and "7" are no integers at all. "@B"
    // finds an object that has no Holder, whereas "@Missing/Child" finds nothing. A missing nested
    // template is reported under its own file name. The text "(anonymous namespace)" follows from
    // where Holder is declared, so moving the class changes the expected message.
    const Case cases[] = {
        {R"({"name": "A", "components": [)", "Bad.json: not valid JSON"},
        {R"({"name": "A", "components": [{"type": "Nope"}]})",
         "Bad.json: A.components[0].type: unknown component type 'Nope'"},
        {R"({"name": "A", "components": [{"type": "Holder", "fields": {"target": "@Missing/Child"}}]})",
         "Bad.json: A Holder.target: reference \"@Missing/Child\" leads nowhere"},
        {R"({"name": "A", "components": [{"type": "Holder", "fields": {"peer": "@.."}}]})",
         "Bad.json: A Holder.peer: reference \"@..\" leads nowhere"},
        {R"({"name": "A", "children": [{"name": "B"}], "components": [{"type": "Holder", "fields": {"peer": "@B"}}]})",
         "Bad.json: A Holder.peer: \"@B\" is no engine::test::(anonymous namespace)::Holder"},
        {R"({"name": "A", "components": [{"type": "Holder", "fields": {"count": "7"}}]})",
         "Bad.json: A Holder.count: expected an integer"},
        {R"({"name": "A", "components": [{"type": "Holder", "fields": {"count": 1.5}}]})",
         "Bad.json: A Holder.count: expected an integer"},
        {R"({"name": "A", "components": [{"type": "Holder", "fields": {"count": 99999999999}}]})",
         "Bad.json: A Holder.count: integer out of range"},
        {R"({"name": "A", "components": [{"type": "Holder", "fields": {"offset": [1, 2]}}]})",
         "Bad.json: A Holder.offset: expected an array of 3 numbers"},
        {R"({"name": "A", "components": [{"type": "Holder", "fields": {"spots": [{"cell": [1, "x"]}]}}]})",
         "Bad.json: A Holder.spots[0].cell: expected an array of 2 integers"},
        {R"({"name": "A", "components": [{"type": "Holder", "fields": {"sped": 1}}]})",
         "Bad.json: A Holder.sped: no such field"},
        {R"({"name": "A", "children": [{"name": "B", "layer": 40}]})",
         "Bad.json: A/B.layer: expected a layer number 0-31 or a layer name"},
        {R"({"name": "A", "layer": "NoSuchLayer"})", "Bad.json: A.layer: no layer is named \"NoSuchLayer\""},
        {R"({"name": "A", "children": [{"template": "Parts/None"}]})",
         "Parts/None.json: no such template"},
        {R"([1, 2])", "Bad.json: <entry>: an object entry must be a JSON object"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_EQ(ObjectTemplate::FromText(c.text, "Bad.json"), nullptr) << c.text;
        // One mistake must not set off further errors. The ASSERT also guarantees an entry for
        // front() in the next line's failure message.
        ASSERT_EQ(log.entries().size(), 1u) << c.text;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.expected)) << log.entries().front().message;
    }
    // Parts built before an error was found must not be left behind in the scene.
    EXPECT_EQ(Scene::active().objectCount(), 0);
}

TEST_F(TemplateTest, LayersCanBeNamed) {
    // The name has to be known before the template is read, because "QuadCheck" is turned into
    // layer 9 while reading.
    LayerMask::SetLayerName(9, "QuadCheck");
    auto tpl = ObjectTemplate::FromText(R"({"name": "Check", "layer": "QuadCheck"})", "Check.json");
    // Runs before the ASSERT, since a failed ASSERT leaves the function and would skip it.
    LayerMask::ReloadLayerNames();
    ASSERT_TRUE(tpl);
    EXPECT_EQ(tpl->root().layer(), 9);
}

TEST_F(TemplateTest, TemplateThatContainsItselfIsAnErrorNotARecursion) {
    // Loading A leads to B and from there back to A, so the error names A, the template met for
    // the second time.
    WriteTemplate("Loop/A", R"({"name": "A", "children": [{"template": "Loop/B"}]})");
    WriteTemplate("Loop/B", R"({"name": "B", "children": [{"template": "Loop/A"}]})");
    LogCapture log;
    EXPECT_EQ(ObjectTemplate::Load("Loop/A"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Loop/A.json: the template contains itself"));
}

TEST_F(TemplateTest, LoadAllReadsAFolderInFileNameOrderAndSkipsBrokenOnes) {
    // "b" is written before "a", so the order of creation cannot produce the expected result by
    // chance.
    WriteTemplate("Set/b", R"({"name": "Second"})");
    WriteTemplate("Set/a", R"({"name": "First"})");
    WriteTemplate("Set/c", R"({"name": )");
    LogCapture log;
    auto all = ObjectTemplate::LoadAll("Set");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->name(), "First");
    // path() is the resource path without extension, while name() comes from the JSON text.
    EXPECT_EQ(all[1]->path(), "Set/b");
    // The single error belongs to the cut-off file "c", which is missing from the list without
    // emptying it.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

TEST_F(TemplateTest, SceneFileReplacesTheSceneAndLinksAcrossRoots) {
    GameObject* kept = GameObject::Create("Kept");
    // Marking the object is what carries it over; "Old" is not marked and must be gone after the
    // load.
    GameObject::DontDestroyOnLoad(kept);
    GameObject::Create("Old");
    // The slash in "@/Ui/Timer:Holder" starts the path at the roots of the scene, so one root
    // object can refer into another, which a path from the object itself does not do here.
    const char* scene = R"({"objects": [
        {"name": "Ui", "children": [{"name": "Timer", "components": [{"type": "Holder", "fields": {"title": "timer"}}]}]},
        {"name": "Play", "components": [{"type": "Holder", "fields": {"peer": "@/Ui/Timer:Holder"}}]} ]})";
    ASSERT_TRUE(SceneLoader::LoadText(scene, "Scenes/Game.json"));
    Scene& live = Scene::active();
    EXPECT_TRUE(live.Find("Kept"));
    EXPECT_FALSE(live.Find("Old"));
    auto* play = live.Find("Play")->GetComponent<Holder>();
    EXPECT_EQ(play->peer.get(), live.Find("Ui/Timer")->GetComponent<Holder>());
    // Play's Awake could read the title of a component under another root, so the links and fields
    // of the whole scene are set before it runs.
    EXPECT_EQ(play->seenInAwake, "timer");
}

TEST_F(TemplateTest, BrokenSceneFileLeavesTheRunningSceneAlone) {
    GameObject::Create("Old");
    LogCapture log;
    // The file is valid JSON and fails only on its component type. That has to be found before the
    // running scene is cleared, or "Old" would be lost.
    EXPECT_FALSE(SceneLoader::LoadText(R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
                                       "Scenes/Bad.json"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Scenes/Bad.json: A.components[0].type: unknown component type"));
    EXPECT_TRUE(Scene::active().Find("Old"));
    // A missing scene file returns false and logs its own error.
    EXPECT_FALSE(SceneLoader::Load("Scenes/Missing"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Scenes/Missing.json: no such scene"));
}

}  // namespace
}  // namespace engine::test
