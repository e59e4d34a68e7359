/*
 * Tests how game objects are written as JSON records and filled from them. ObjSpawnCtl::SetObj
 * applies record 0 to the object's main component and adds a module component for a later record,
 * while ICreateJsonConverToString writes a list of objects with their records in component order.
 * TestCounter keeps a live count beside its record, which shows when state passes from one to the
 * other. The last test covers the shortcut that reads a record from an already parsed value.
 */
#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/engine_test.h"
#include "lib/serialisation/base_obj_spawn_game_play.h"
#include "lib/serialisation/obj_spawn_ctl.h"
#include "lib/serialisation/read_write_data_json.h"
#include "lib/serialisation/spawn_test_components.h"

namespace {

using engine::GameObject;
using engine::LogCapture;
using engine::LogLevel;
using engine::Vector3;
using nlohmann::ordered_json;
using Wyx::Json::ReadWriteDataJson;
using Wyx::Plugin::ObjSpawnCtl;
using namespace spawn_test;

class ObjSpawnTest : public engine::test::EngineTest {
  protected:
    // A spawnable object as templates make them: ObjSpawnCtl at the root, then the main part.
    static GameObject* Spawnable(const std::string& name) {
        GameObject* go = GameObject::Create(name);
        // The order of these calls matters, since records are numbered in component order and the
        // main component has to come before the modules added later.
        go->AddComponent<ObjSpawnCtl>();
        go->AddComponent<TestCounter>();
        return go;
    }
};

// Leaves a margin of 1e-3 for rounding, as the values pass through the transform as floats.
void ExpectNear(const ordered_json& v, Vector3 expected) {
    EXPECT_NEAR(v["x"].get<float>(), expected.x, 1e-3f) << v.dump();
    EXPECT_NEAR(v["y"].get<float>(), expected.y, 1e-3f) << v.dump();
    EXPECT_NEAR(v["z"].get<float>(), expected.z, 1e-3f) << v.dump();
}

TEST_F(ObjSpawnTest, ToJsonWritesThePlacementAndLiveStateAsTheSceneReportsThem) {
    GameObject* go = Spawnable("Block");
    auto* counter = go->GetComponent<TestCounter>();
    counter->ItemInfo().nameId = "Block";
    go->transform()->localPosition({1.5f, 0.0f, -2.0f});
    go->transform()->localEulerAngles({0.0f, 90.0f, 0.0f});
    go->transform()->localScale({2.0f, 1.0f, 1.0f});
    // Only the live count is set and not the record's Count, so a 4 in the output shows that
    // ToJson collects the live state first.
    counter->liveCount = 4;

    const ordered_json record = ordered_json::parse(counter->ToJson());
    std::vector<std::string> keys;
    for (const auto& [key, value] : record.items()) keys.push_back(key);
    // ordered_json keeps the order of the text, so this fixes the order of the keys as well as
    // their names.
    EXPECT_EQ(keys, (std::vector<std::string>{"nameId", "Position", "Roatate", "Scale", "Count"}));
    EXPECT_EQ(record["nameId"], "Block");
    ExpectNear(record["Position"], {1.5f, 0.0f, -2.0f});
    ExpectNear(record["Roatate"], {0.0f, 90.0f, 0.0f});
    ExpectNear(record["Scale"], {2.0f, 1.0f, 1.0f});
    EXPECT_EQ(record["Count"], 4);
    EXPECT_EQ(counter->ItemInfo().Count, 4);  // the record itself was refreshed
}

TEST_F(ObjSpawnTest, ReadingARecordReplacesItAndPlacesTheObject) {
    GameObject* go = Spawnable("Block");
    auto* counter = go->GetComponent<TestCounter>();
    counter->ItemInfo().Count = 9;  // as a template would have stored it
    counter->ItemInfo().nameId = "FromTemplate";

    counter->SetInfoFromJson(
        R"({"nameId":"Block","Position":{"x":3,"y":1,"z":-1},"Roatate":{"x":0,"y":270,"z":0}})");
    EXPECT_EQ(counter->NameId(), "Block");
    EXPECT_EQ(counter->ItemInfo().Count, 0);  // absent key: the default, not the old value
    EXPECT_EQ(go->transform()->localPosition(), Vector3(3.0f, 1.0f, -1.0f));
    // The angle has to come back as 270 and not as the equivalent -90.
    EXPECT_NEAR(go->transform()->localEulerAngles().y, 270.0f, 1e-3f);
    // Scale is absent from the text as well, and the object ends up with 1 on each axis, not 0.
    EXPECT_EQ(go->transform()->localScale(), Vector3(1.0f, 1.0f, 1.0f));
}

TEST_F(ObjSpawnTest, RecordTextThatIsNotJsonThrowsAndChangesNothing) {
    GameObject* go = Spawnable("Block");
    auto* counter = go->GetComponent<TestCounter>();
    counter->SetInfoFromJson(R"({"nameId":"Kept","Position":{"x":5,"y":0,"z":0}})");
    // The last text is a complete object followed by one brace too many, so the whole text must be
    // read before the record or the transform is touched.
    for (const char* text : {"", "{\"nameId\":", "nameId=Block", "{\"a\":1}}"}) {
        EXPECT_THROW(counter->SetInfoFromJson(text), std::runtime_error) << text;
        EXPECT_EQ(counter->NameId(), "Kept");
        EXPECT_EQ(go->transform()->localPosition().x, 5.0f);
    }
}

TEST_F(ObjSpawnTest, InfoTakesOnlyItsOwnRecordType) {
    auto* counter = Spawnable("Block")->GetComponent<TestCounter>();
    CounterInfo record;
    record.nameId = "Given";
    counter->Info(std::any(record));
    EXPECT_EQ(std::any_cast<CounterInfo>(counter->Info()).nameId, "Given");

    for (const std::any& other : {std::any(SpinInfo{}), std::any(std::string("Given")),
                                  std::any(Wyx::Plugin::BaseObjSpawnInfo{})}) {
        // After each refusal the name is read again, to show that the earlier record is still in
        // place.
        EXPECT_THROW(counter->Info(other), Wyx::Plugin::RecordTypeError);
        EXPECT_EQ(counter->NameId(), "Given");
    }
    // An empty any does not count as a wrong type: it is accepted and leaves a record with an
    // empty name.
    counter->Info(std::any());
    EXPECT_EQ(counter->NameId(), "");
}

TEST_F(ObjSpawnTest, FieldInfosOfAMainComponentAndOfAModule) {
    GameObject* go = Spawnable("Block");
    std::vector<std::string> names;
    for (const auto& field : go->GetComponent<TestCounter>()->ArrFieldInfo())
        names.push_back(field.name);
    EXPECT_EQ(names, (std::vector<std::string>{"nameId", "Position", "Roatate", "Scale", "Count"}));
    // A module lists no fields, although the record of TestSpin holds a Speed.
    EXPECT_TRUE(go->AddComponent<TestSpin>()->ArrFieldInfo().empty());
}

TEST_F(ObjSpawnTest, ModuleToJsonStampsItsRegisteredLibraryAndTypeWhateverItHeld) {
    GameObject* go = Spawnable("Block");
    auto* spin = go->AddComponent<TestSpin>();
    // Both names start out wrong, so the expected text can only appear if ToJson overwrites them.
    // Speed is kept.
    spin->ItemInfo().AssemblyInfo = "Elsewhere, Version=1.0";
    spin->ItemInfo().TypeAssembly = "Old.Name";
    spin->ItemInfo().Speed = 2.5f;
    EXPECT_EQ(spin->ToJson(),
              R"({"AssemblyInfo":"lib","TypeAssembly":"Wyx.Plugin.Tests.Spin","Speed":2.5})");
    EXPECT_EQ(spin->NameId(), "");
    EXPECT_THROW(go->AddComponent<TestUnlisted>()->ToJson(), std::logic_error);
}

// The keys stand in the order in which ToJson writes them, because the round trip below compares
// dumps as text.
const char* kSpinRecord =
    R"({"AssemblyInfo":"lib","TypeAssembly":"Wyx.Plugin.Tests.Spin","Speed":3.5})";
const char* kGlowRecord =
    R"({"AssemblyInfo":"lib","TypeAssembly":"Wyx.Plugin.Tests.Glow","Colour":"red"})";

TEST_F(ObjSpawnTest, MainRecordAndTwoModulesAreAppliedAndWrittenInComponentOrder) {
    GameObject* go = Spawnable("Block");
    auto* ctl = go->GetComponent<ObjSpawnCtl>();
    LogCapture log;
    // Index 0 goes to the TestCounter that is already there. Indexes 1 and 2 each add the
    // component that the record names, so the order of these calls becomes the component order
    // checked below.
    EXPECT_TRUE(ctl->SetObj(0, ordered_json::parse(R"({"nameId":"Block","Count":2})")));
    EXPECT_TRUE(ctl->SetObj(1, ordered_json::parse(kSpinRecord)));
    EXPECT_TRUE(ctl->SetObj(2, ordered_json::parse(kGlowRecord)));
    // No entry of any level is allowed, so success may not come with a warning either.
    EXPECT_TRUE(log.entries().empty());

    std::vector<std::string> types;
    for (const auto& c : go->components()) types.emplace_back(c->TypeName());
    EXPECT_EQ(types, (std::vector<std::string>{"Transform", "ObjSpawnCtl", "TestCounter",
                                               "TestSpin", "TestGlow"}));
    // The record's Count has also reached the live state, the reverse of what ToJson does.
    EXPECT_EQ(go->GetComponent<TestCounter>()->liveCount, 2);
    EXPECT_EQ(go->GetComponent<TestSpin>()->ItemInfo().Speed, 3.5f);
    EXPECT_EQ(go->GetComponent<TestGlow>()->ItemInfo().Colour, "red");
    EXPECT_EQ(ctl->IonCreateJson(), go->GetComponent<TestCounter>());
    // With two modules present, the first one in component order is returned.
    EXPECT_EQ(ctl->IOnOtherModule(), go->GetComponent<TestSpin>());

    const ordered_json list =
        ordered_json::parse(ReadWriteDataJson::ICreateJsonConverToString({go}));
    ASSERT_EQ(list.size(), 1u);
    ASSERT_EQ(list[0].size(), 3u);
    // Each record sits in an object of its own with a single key that repeats its index: Info0,
    // Info1, Info2.
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_EQ(list[0][i].size(), 1u);
        EXPECT_TRUE(list[0][i].contains("Info" + std::to_string(i)));
    }
    EXPECT_EQ(list[0][1]["Info1"].dump(), ordered_json::parse(kSpinRecord).dump());
    EXPECT_EQ(list[0][2]["Info2"]["Colour"], "red");
}

TEST_F(ObjSpawnTest, ModuleRecordsThatCannotBeAppliedLogOneErrorEach) {
    const struct {
        const char* record;
        const char* logged;
        bool added;  // a component was added all the same
    } cases[] = {
        {R"({"AssemblyInfo":"lib","TypeAssembly":"Wyx.Plugin.Tests.Missing"})", "not found", false},
        {R"({"AssemblyInfo":"game","TypeAssembly":"Wyx.Plugin.Tests.Spin"})", "not found", false},
        {R"({"TypeAssembly":"Wyx.Plugin.Tests.Spin"})", "names no module type", false},
        {R"({"AssemblyInfo":"lib","TypeAssembly":7})", "names no module type", false},
        {R"(["lib","Wyx.Plugin.Tests.Spin"])", "names no module type", false},
        {R"({"AssemblyInfo":"lib","TypeAssembly":"Wyx.Plugin.Tests.Plain"})",
         "does not read records", true},
    };
    for (const auto& c : cases) {
        // A new object and a new capture for each case keep the counts from adding up across
        // cases.
        GameObject* go = Spawnable("Block");
        const std::size_t before = go->components().size();
        LogCapture log;
        EXPECT_FALSE(go->GetComponent<ObjSpawnCtl>()->SetObj(1, ordered_json::parse(c.record)))
            << c.record;
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << c.record;
        // Together with the count of all errors above, this shows that the one error logged is the
        // expected one.
        EXPECT_EQ(log.Count(LogLevel::Error, c.logged), 1) << c.record;
        // For the Plain record the component is added and stays on the object, although SetObj
        // returns false.
        EXPECT_EQ(go->components().size(), before + (c.added ? 1 : 0)) << c.record;
    }
}

TEST_F(ObjSpawnTest, MainRecordNeedsAMainComponent) {
    GameObject* go = GameObject::Create("Bare");
    auto* ctl = go->AddComponent<ObjSpawnCtl>();
    LogCapture log;
    EXPECT_EQ(ctl->IonCreateJson(), nullptr);
    EXPECT_FALSE(ctl->SetObj(0, ordered_json::parse(R"({"nameId":"Bare"})")));
    // A negative index is refused too, and is not taken for a module's.
    EXPECT_FALSE(ctl->SetObj(-1, ordered_json::parse(R"({"nameId":"Bare"})")));
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    // Looked up again while there is none, so a main component added later is found.
    auto* main = go->AddComponent<Wyx::Plugin::BaseObjSpawnGamePlay>();
    EXPECT_EQ(ctl->IonCreateJson(), main);
    EXPECT_EQ(ctl->IInFo(), main);
}

TEST_F(ObjSpawnTest, ObjectListTextShapes) {
    // No objects still give a valid JSON text and not an empty string.
    EXPECT_EQ(ReadWriteDataJson::ICreateJsonConverToString({}), "[]");

    GameObject* first = Spawnable("First");
    first->GetComponent<TestCounter>()->ItemInfo().nameId = "First";
    first->AddComponent<TestSpin>();
    GameObject* second = GameObject::Create("Second");
    // This object has no ObjSpawnCtl and is written all the same.
    second->AddComponent<Wyx::Plugin::BaseObjSpawnGamePlay>()->ItemInfo().nameId = "Second";
    // Components of children belong to the children's own entries, not to their parent's.
    GameObject* child = Spawnable("Child");
    child->transform()->SetParent(second->transform());
    GameObject* empty = GameObject::Create("Empty");

    const std::string text = ReadWriteDataJson::ICreateJsonConverToString({first, second, empty});
    // The names used here hold no blank or line break, so a hit could only come from formatting
    // between tokens.
    EXPECT_EQ(text.find_first_of(" \n"), std::string::npos);
    const ordered_json list = ordered_json::parse(text);
    ASSERT_EQ(list.size(), 3u);
    // One entry for the main component and one for the module; Transform and ObjSpawnCtl add none.
    EXPECT_EQ(list[0].size(), 2u);
    EXPECT_EQ(list[0][0]["Info0"]["nameId"], "First");
    EXPECT_EQ(list[0][1]["Info1"]["TypeAssembly"], "Wyx.Plugin.Tests.Spin");
    ASSERT_EQ(list[1].size(), 1u);
    EXPECT_EQ(list[1][0]["Info0"]["nameId"], "Second");
    // An object without records keeps its place as an empty array, so positions in the list still
    // match the objects passed in.
    EXPECT_EQ(list[2], ordered_json::array());
}

// Records handed on while a list is read are taken from their parsed value; the result must
// be the record that parsing the same text gives.
TEST_F(ObjSpawnTest, RecordFromTheReadingLoopEqualsTheRecordFromItsText) {
    // The values are picked where two ways of reading could part: 0.1 and 3e-5 have no exact
    // float, -2 is an integer in a float's place, two keys are absent, and Extra is not a field of
    // the record.
    const ordered_json node = ordered_json::parse(
        R"({"nameId":"Block","Position":{"x":0.1,"y":-2,"z":3e-5},"Count":12,"Extra":[1]})");
    const std::string text = node.dump();
    const CounterInfo fromText = ReadWriteDataJson::ReadJson<CounterInfo>(text);
    CounterInfo fromValue;
    {
        // Ties node to this very string for the length of the block. Both are declared outside it
        // and so outlive the pairing.
        const Wyx::Json::ParsedRecordText parsed(text, node);
        fromValue = ReadWriteDataJson::ReadJson<CounterInfo>(text);
        // A copy of the text at another address is parsed as usual.
        const std::string copy = text;
        EXPECT_EQ(ReadWriteDataJson::OutputJson(ReadWriteDataJson::ReadJson<CounterInfo>(copy)),
                  ReadWriteDataJson::OutputJson(fromText));
    }
    // Comparing the written texts covers all written fields at once.
    EXPECT_EQ(ReadWriteDataJson::OutputJson(fromValue), ReadWriteDataJson::OutputJson(fromText));
    EXPECT_EQ(fromValue.Count, 12);
    // The pairing must end with its block: an entry left behind could match another string that
    // later takes the same address.
    EXPECT_EQ(Wyx::Json::ParsedRecordText::Find(text), nullptr);
}

}  // namespace
