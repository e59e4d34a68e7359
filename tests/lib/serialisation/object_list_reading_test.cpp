/*
 * Runs ObjSpawnFromJson against small template files in a scratch resource folder, and checks
 * which objects a JSON list makes and which lines it logs. A list is an array of entries, and an
 * entry is an array of records keyed Info0, Info1 and so on: Info0 picks the template by its
 * nameId, and the later records add components to the copy. SetUp writes the templates, has Init
 * catalogue them, and then creates the object that takes the spawned children. Tests that check
 * the log open a LogCapture before the call, since they count the lines it makes.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/engine_test.h"
#include "engine/templates/object_template.h"
#include "lib/serialisation/obj_spawn_ctl.h"
#include "lib/serialisation/obj_spawn_from_json.h"
#include "lib/serialisation/read_write_data_json.h"
#include "lib/serialisation/scratch_resources.h"
#include "lib/serialisation/spawn_test_components.h"

namespace {

using engine::GameObject;
using engine::LogCapture;
using engine::LogLevel;
using nlohmann::ordered_json;
using Wyx::Plugin::ObjSpawnCtl;
using Wyx::Plugin::ObjSpawnFromJson;
using namespace spawn_test;

// A spawnable template file whose main record has the name id `nameId`.
std::string CounterTemplate(const std::string& nameId, int count) {
    // Both the object's name and its record's nameId come from `nameId`. It is pasted in without
    // escaping, so it must hold no quote or backslash. CounterTemplate("Block", 7) gives an object
    // "Block" with a TestCounter whose record says nameId "Block" and Count 7.
    return R"({"name": ")" + nameId + R"(", "components": [
        {"type": "ObjSpawnCtl"},
        {"type": "TestCounter", "fields": {"info": {"nameId": ")" +
           nameId + R"(", "Count": )" + std::to_string(count) + "}}}]}";
}

class ObjectListReadingTest : public engine::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Templates cached by an earlier test must not stand in for the files of the same names
        // written below.
        engine::ObjectTemplate::ClearCache();
        resources_.Write("ObjCreateLevel/Block.json", CounterTemplate("Block", 7));
        // Listed under its record's name id "Other", found by file name "Loose" only.
        resources_.Write("ObjCreateLevel/Loose.json", CounterTemplate("Other", 1));
        resources_.Write("ObjCreateLevel/Nest.json", R"({"name": "Nest", "components": [
            {"type": "ObjSpawnCtl"}, {"type": "TestNest", "fields": {"info": {"nameId": "Nest"}}}]})");
        resources_.Write("ObjCreateLevel/Gone.json", R"({"name": "Gone", "components": [
            {"type": "ObjSpawnCtl"},
            {"type": "TestSelfDestroy", "fields": {"info": {"nameId": "Gone"}}}]})");
        // Spawnable, but without a record: it has no name id, not even "".
        resources_.Write("ObjCreateLevel/Bare.json",
                         R"({"name": "Bare", "components": [{"type": "ObjSpawnCtl"}]})");
        // The file lies in the right folder, but the object has no ObjSpawnCtl, so neither the
        // catalogue nor a lookup by file name may yield it.
        resources_.Write("ObjCreateLevel/NotSpawnable.json",
                         R"({"name": "Prop", "components": [{"type": "TestCounter"}]})");
        // Templates that a name id must never reach: outside the folder, or below it.
        resources_.Write("Escaped.json", CounterTemplate("Escaped", 0));
        resources_.Write("ObjCreateLevel/Sub/Deep.json", CounterTemplate("Deep", 0));
        // Runs after the last Write, so that the catalogue is built with the whole set of
        // templates in place.
        ObjSpawnFromJson::Init();
        root_ = GameObject::Create("LevelCtl");
    }
    void TearDown() override {
        // The cached templates go before the base class takes down its part, the reverse of the
        // order in SetUp.
        engine::ObjectTemplate::ClearCache();
        EngineTest::TearDown();
    }

    // Lists direct children only, in sibling order; what a spawned container holds does not show
    // up here.
    std::vector<std::string> ChildNames() const {
        std::vector<std::string> names;
        for (engine::Transform* child : root_->transform()->children())
            names.push_back(child->gameObject()->name());
        return names;
    }

    // The object must carry a TestCounter: the component is used without a null check.
    static int CountOf(const GameObject* go) { return go->GetComponent<TestCounter>()->liveCount; }

    // As a member it is built before SetUp and destroyed after TearDown, so the template files
    // exist for as long as a test can load them.
    ScratchResources resources_;
    GameObject* root_ = nullptr;
};

TEST_F(ObjectListReadingTest, CatalogueHoldsTheSpawnableTemplatesOnly) {
    std::vector<std::string> names;
    for (const auto& t : ObjSpawnFromJson::LObjSpawnCtls()) names.push_back(t->name());
    // The order is that of the file names, not of the record names: "Other" stands between "Gone"
    // and "Nest" because its file is Loose.json. Escaped.json and Sub/Deep.json are absent, as
    // they lie outside and below the folder.
    EXPECT_EQ(names, (std::vector<std::string>{"Bare", "Block", "Gone", "Other", "Nest"}));
}

TEST_F(ObjectListReadingTest, HandlesToDestroyedObjectsReadAsNone) {
    LogCapture log;
    const auto made = ObjSpawnFromJson::ReadObjectList(ordered_json::parse(R"([
        [{"Info0": {"nameId": "Block", "Count": 1}}],
        [{"Info0": {"nameId": "Gone"}},
         {"Info1": {"AssemblyInfo": "lib", "TypeAssembly": "Wyx.Plugin.Tests.Spin"}}],
        [{"Info0": {"nameId": "Block", "Count": 3}}]])"),
                                                       root_->transform());
    EXPECT_TRUE(log.entries().empty());
    // An object that was made and then destroyed itself keeps its slot, so made[2] still belongs
    // to the third entry. An entry that makes nothing at all gets no slot, as
    // BadEntriesAreSkippedWithOneLineAndTheRestIsRead shows.
    ASSERT_EQ(made.size(), 3u);
    // The object that destroyed itself while reading its record takes no further records.
    EXPECT_FALSE(made[1]);
    EXPECT_EQ(CountOf(made[2]->gameObject()), 3);

    // The object is destroyed through the engine, not through the handle, so the handle has to
    // notice by itself that its target is gone.
    engine::Object::DestroyImmediate(made[0]->gameObject());
    EXPECT_FALSE(made[0]);
    EXPECT_TRUE(made[2]);
    // Three objects were spawned; "Gone" removed itself and the first "Block" was destroyed just
    // above, which leaves one.
    EXPECT_EQ(ChildNames(), (std::vector<std::string>{"Block"}));
}

TEST_F(ObjectListReadingTest, TwoEntriesOfOneTemplateGiveIndependentCopies) {
    LogCapture log;
    const auto made = ObjSpawnFromJson::ReadObjectList(ordered_json::parse(R"([
        [{"Info0": {"nameId": "Block", "Position": {"x": 1, "y": 0, "z": 0}, "Count": 2}}],
        [{"Info0": {"nameId": "Block", "Position": {"x": 5, "y": 0, "z": 3}}}]])"),
                                                       root_->transform());
    EXPECT_TRUE(log.entries().empty());
    ASSERT_EQ(made.size(), 2u);
    // The two handles must lead to separate objects; both are named "Block", so the names below
    // could not tell them apart.
    EXPECT_NE(made[0]->gameObject(), made[1]->gameObject());
    EXPECT_EQ(ChildNames(), (std::vector<std::string>{"Block", "Block"}));
    EXPECT_EQ(made[0]->transform()->localPosition(), engine::Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(made[1]->transform()->localPosition(), engine::Vector3(5.0f, 0.0f, 3.0f));
    EXPECT_EQ(CountOf(made[0]->gameObject()), 2);
    EXPECT_EQ(CountOf(made[1]->gameObject()), 0);  // the entry's record replaces the template's

    // Changes one copy after the reading is done: if the two shared a component, the 40 would show
    // up in the other.
    made[0]->gameObject()->GetComponent<TestCounter>()->liveCount = 40;
    EXPECT_EQ(CountOf(made[1]->gameObject()), 0);
    // The template itself never takes a level's records.
    ObjSpawnCtl* original = ObjSpawnFromJson::GetOrCreateObjSpawn("Block", nullptr).get();
    ASSERT_NE(original, nullptr);
    // The 7 comes from Block.json; a 2 or a 0 here would mean that an entry had been read into the
    // template. The any_cast throws if Info() holds another type than CounterInfo.
    EXPECT_EQ(std::any_cast<CounterInfo>(original->IInFo()->Info()).Count, 7);
    // The lookup was given no parent, and the template must not have been moved under root_ by the
    // copies made from it.
    EXPECT_EQ(original->gameObject()->transform()->parent(), nullptr);
}

TEST_F(ObjectListReadingTest, NameIdMissingFromTheCatalogueStillLoadsByFileNameEveryTime) {
    // The second pass shows that finding the file once does not enter "Loose" in the catalogue:
    // the lookup misses again, logs again and still loads. The capture is opened inside the loop,
    // so the count of 1 is per attempt.
    for (int attempt = 0; attempt < 2; ++attempt) {
        LogCapture log;
        ObjSpawnCtl* ctl = ObjSpawnFromJson::GetOrCreateObjSpawn("Loose", root_->transform()).get();
        ASSERT_NE(ctl, nullptr);
        // With a parent given, the result hangs directly under it, unlike the lookup with nullptr
        // in the test above.
        EXPECT_EQ(ctl->transform()->parent(), root_->transform());
        ASSERT_EQ(log.entries().size(), 1u);
        EXPECT_EQ(log.entries()[0].level, LogLevel::Error);
        EXPECT_EQ(log.entries()[0].message, "Loose not found in LObjSpawnCtls list.");
    }
}

TEST_F(ObjectListReadingTest, NameIdsThatAreNoTemplateFileLogTwoLinesAndMakeNothing) {
    // Covers steps out of the folder and below it, with both kinds of slash, an absolute path, and
    // a file that is not spawnable. The empty name must not match "Bare", which has no name id.
    // The length 6 keeps the zero byte in the last string; handled as a C string it would shrink
    // to "Block" and find a template.
    const std::string names[] = {
        "Missing", "../Escaped", "Sub/Deep", "/tmp/Escaped", "..\\Escaped",
        "..",      "Sub\\Deep",  "",         "NotSpawnable", std::string("Block\0", 6),
    };
    for (const std::string& name : names) {
        LogCapture log;
        EXPECT_FALSE(ObjSpawnFromJson::GetOrCreateObjSpawn(name, root_->transform())) << name;
        ASSERT_EQ(log.entries().size(), 2u) << name;
        // The expected text is built from the std::string, so the message must carry the name
        // unchanged, zero byte included.
        EXPECT_EQ(log.entries()[0].message, name + " not found in LObjSpawnCtls list.");
        EXPECT_EQ(log.entries()[1].message, name + " prefab not found in ObjCreateLevel folder.");
        EXPECT_EQ(log.Count(LogLevel::Error), 2);
    }
    EXPECT_TRUE(ChildNames().empty());
}

TEST_F(ObjectListReadingTest, BadEntriesAreSkippedWithOneLineAndTheRestIsRead) {
    // `logged` is a part of the error that the bad entry must cause. The first seven have the
    // wrong shape, such as an object in place of an array, a nameId that is a number or absent, or
    // a first record not keyed Info0. The last is well formed but names no template.
    const struct {
        const char* entry;
        const char* logged;
    } cases[] = {
        {R"({"Info0": {"nameId": "Block"}})", "is not"},
        {"[]", "is not"},
        {"7", "is not"},
        {R"([{"Info0": "Block"}])", "is not"},
        {R"([{"Info0": {"nameId": 5}}])", "is not"},
        {R"([{"Info0": {"Position": {"x": 1}}}])", "is not"},
        {R"([{"Info1": {"nameId": "Block"}}])", "is not"},
        {R"([{"Info0": {"nameId": "../Escaped"}}])", "prefab not found"},
    };
    for (const auto& c : cases) {
        LogCapture log;
        // The bad entry goes first, so the good one is reached only if reading carries on after
        // the error.
        const std::string text =
            std::string("[") + c.entry + R"(, [{"Info0": {"nameId": "Block", "Count": 3}}]])";
        const auto made =
            ObjSpawnFromJson::ReadObjectList(ordered_json::parse(text), root_->transform());
        // A bad entry leaves no empty slot, so the good entry, second in the list, comes back as
        // made[0].
        ASSERT_EQ(made.size(), 1u) << c.entry;
        EXPECT_EQ(CountOf(made[0]->gameObject()), 3) << c.entry;
        // Counts only errors that contain `logged`, since the "../Escaped" case also logs that the
        // name is not in the catalogue.
        EXPECT_EQ(log.Count(LogLevel::Error, c.logged), 1) << c.entry;
        // Takes the object out from under root_, so that the next case starts without children.
        made[0]->gameObject()->transform()->SetParent(nullptr);
    }
}

TEST_F(ObjectListReadingTest, ModuleRecordThatFailsIsSkippedAndTheOtherRecordsApply) {
    LogCapture log;
    const auto made = ObjSpawnFromJson::ReadObjectList(ordered_json::parse(R"([
        [{"Info0": {"nameId": "Block", "Count": 1}},
         {"Info1": {"AssemblyInfo": "lib", "TypeAssembly": "Wyx.Plugin.Tests.Gone"}},
         {"Info2": {"AssemblyInfo": "lib", "TypeAssembly": "Wyx.Plugin.Tests.Spin", "Speed": 4}},
         {"Info9": {"AssemblyInfo": "lib", "TypeAssembly": "Wyx.Plugin.Tests.Glow"}}],
        [{"Info0": {"nameId": "Block", "Count": 2}}]])"),
                                                       root_->transform());
    ASSERT_EQ(made.size(), 2u);
    // One error is for the unknown type in Info1. The other is for the fourth record: keys must
    // follow the position, so Info3 is expected there and a record keyed Info9 is not read. Info0
    // and Info2 still apply.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_EQ(log.Count(LogLevel::Error, "Wyx.Plugin.Tests.Gone not found"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "no \"Info3\" record"), 1);
    GameObject* first = made[0]->gameObject();
    EXPECT_EQ(CountOf(first), 1);
    ASSERT_NE(first->GetComponent<TestSpin>(), nullptr);
    EXPECT_EQ(first->GetComponent<TestSpin>()->ItemInfo().Speed, 4.0f);
    // The Glow type itself is known, as the round trip below uses it; it is missing here only
    // because its record has the wrong key.
    EXPECT_EQ(first->GetComponent<TestGlow>(), nullptr);
    EXPECT_EQ(CountOf(made[1]->gameObject()), 2);
}

TEST_F(ObjectListReadingTest, MainComponentAndTwoModulesComeBackInOrder) {
    // Built in code and not under root_, so the text is the only link between this object and the
    // one read back.
    GameObject* original = GameObject::Create("Block");
    original->AddComponent<ObjSpawnCtl>();
    auto* counter = original->AddComponent<TestCounter>();
    counter->ItemInfo().nameId = "Block";
    counter->liveCount = 5;
    original->AddComponent<TestGlow>()->ItemInfo().Colour = "amber";
    original->AddComponent<TestSpin>()->ItemInfo().Speed = 0.25f;
    original->transform()->localPosition({2.0f, 0.0f, -1.0f});
    const std::string text = Wyx::Json::ReadWriteDataJson::ICreateJsonConverToString({original});

    LogCapture log;
    const auto made = ObjSpawnFromJson::ReadObjectListText(text, root_->transform());
    EXPECT_TRUE(log.entries().empty());
    ASSERT_EQ(made.size(), 1u);
    std::vector<std::string> types;
    for (const auto& c : made[0]->gameObject()->components()) types.emplace_back(c->TypeName());
    // Transform is not added above; it comes with the object. The rest must follow in the order in
    // which they were added, with the modules after the main component.
    EXPECT_EQ(types, (std::vector<std::string>{"Transform", "ObjSpawnCtl", "TestCounter",
                                               "TestGlow", "TestSpin"}));
    // Writing the copy again and comparing the texts covers what the type list cannot show, such
    // as the position, the colour "amber" and the speed 0.25.
    EXPECT_EQ(Wyx::Json::ReadWriteDataJson::ICreateJsonConverToString({made[0]->gameObject()}),
              text);
}

// A container holding a container holding ... `depth` levels deep.
std::string NestedList(int depth) {
    // Starts with an empty list and wraps it once per step, so `depth` containers hold depth + 1
    // lists: NestedList(0) is "[]", and NestedList(1) is one "Nest" whose inner list is "[]".
    ordered_json list = ordered_json::array();
    for (int i = 0; i < depth; ++i) {
        ordered_json entry = ordered_json::array();
        // The inner list goes in as a string, not as nested JSON. Its quotes and backslashes are
        // escaped again at each level, so the text grows very fast with the depth.
        entry.push_back({{"Info0", {{"nameId", "Nest"}, {"sAllQuadInfo", list.dump()}}}});
        // Spelled with array() because braces around a single json value can also be taken as a
        // plain copy of that value.
        list = ordered_json::array({entry});
    }
    return list.dump();
}

int Depth(const GameObject* go) {
    int depth = 0;
    // Following the first child is enough, since NestedList puts one container in each list. The
    // starting object is not counted: without children its depth is 0.
    for (const engine::Transform* t = go->transform(); t->childCount() > 0; t = t->GetChild(0))
        ++depth;
    return depth;
}

TEST_F(ObjectListReadingTest, NestedListsAreReadUpToTheLimit) {
    {
        LogCapture log;
        // Containers nested one less deep than the limit: with the innermost (empty) list,
        // exactly as many lists as allowed.
        ObjSpawnFromJson::ReadObjectListText(NestedList(ObjSpawnFromJson::MaxListNesting - 1),
                                             root_->transform());
        EXPECT_TRUE(log.entries().empty());
        EXPECT_EQ(Depth(root_), ObjSpawnFromJson::MaxListNesting - 1);
    }
    // A fresh parent, because root_ already holds the chain from the first half and would spoil
    // the depth.
    GameObject* other = GameObject::Create("Other");
    LogCapture log;
    ObjSpawnFromJson::ReadObjectListText(NestedList(ObjSpawnFromJson::MaxListNesting + 3),
                                         other->transform());
    EXPECT_EQ(log.Count(LogLevel::Error, "nested deeper"), 1);
    EXPECT_EQ(log.entries().size(), 1u);
    // Each list that is read makes one container, and the first list beyond the limit is refused,
    // so those inside it are not reached and log nothing. If the limit were 4, the text would hold
    // 7 containers, 4 of them would be made, and the fifth list would give the one error.
    EXPECT_EQ(Depth(other), ObjSpawnFromJson::MaxListNesting);
}

TEST_F(ObjectListReadingTest, WhatIsNotAnObjectListReadsNothingWithOneLine) {
    // An object, a JSON string whose content merely looks like a list, a text cut off in the
    // middle, and an empty text. Broken JSON must end in a logged error as well, not in an
    // exception.
    const char* texts[] = {R"({"Info0": {"nameId": "Block"}})", "\"[]\"", "[[{\"Info0\":", ""};
    for (const char* text : texts) {
        LogCapture log;
        EXPECT_TRUE(ObjSpawnFromJson::ReadObjectListText(text, root_->transform()).empty());
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << text;
        EXPECT_EQ(log.entries().size(), 1u) << text;
    }
    LogCapture log;
    // An empty list is valid: it gives the same empty result as the texts above, but without an
    // error.
    EXPECT_TRUE(ObjSpawnFromJson::ReadObjectListText("[]", root_->transform()).empty());
    EXPECT_TRUE(log.entries().empty());
    // The list is good but has no parent to go under, so it is refused as a whole.
    EXPECT_TRUE(
        ObjSpawnFromJson::ReadObjectListText(R"([[{"Info0": {"nameId": "Block"}}]])", nullptr)
            .empty());
    EXPECT_EQ(log.Count(LogLevel::Error, "under a parent"), 1);
    EXPECT_TRUE(ChildNames().empty());
}

}  // namespace
