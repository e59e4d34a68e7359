/*
 * Tests how records become JSON and come back, and how their fields are listed. A record describes
 * itself once, in a Visit template that hands each key and field to a visitor, so the order of
 * those calls is the order of the keys in the output. Reading is lenient: absent keys keep the
 * field's value, and a wrong value keeps it too and logs a warning. Many checks write the record
 * out again and compare the JSON, which covers all its fields at once.
 */
#include "lib/serialisation/record_json.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "lib/serialisation/base_obj_spawn_info.h"
#include "lib/serialisation/object_other_module_info.h"
#include "lib/serialisation/record_field_infos.h"

namespace Wyx::Json {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using Plugin::BaseObjSpawnInfo;

// The numbers are what the JSON holds: Left is written as 2, so renumbering would change the
// meaning of saved text.
enum class Side { Top = 0, Bottom = 1, Left = 2, Right = 3 };

// Has no constructor, so that lists can be filled with plain braces such as {Side::Left, 2}. The
// defaults Top and 0 are what an element shows for keys its JSON leaves out.
struct GateRecord {
    Side Type = Side::Top;
    int idType = 0;

    template <class V>
    void Visit(V& v) {
        v("Type", Type);
        v("idType", idType);
    }
};

// A record shaped like the game's cell records: every kind of value a record can hold.
struct CellRecord : BaseObjSpawnInfo {
    engine::Vector2Int MapPos{0, 0};
    std::vector<GateRecord> lGateOut;
    // This default and those below differ from zero, false and empty, so a test can tell a field
    // that kept its default from one that was reset.
    float Spacing = 1.25f;
    bool isCanMove = true;
    engine::Vector2 Offset{0.5f, -0.5f};
    std::vector<int> lIds{7};

    template <class V>
    void Visit(V& v) {
        // Visiting the base first puts nameId, Position, Roatate and Scale ahead of the record's
        // own keys. Without this call they would be neither written nor read.
        BaseObjSpawnInfo::Visit(v);
        v("MapPos", MapPos);
        v("lGateOut", lGateOut);
        v("Spacing", Spacing);
        v("isCanMove", isCanMove);
        v("Offset", Offset);
        v("lIds", lIds);
    }
};

// ordered_json keeps keys in the order they were inserted, so the result shows the order of
// writing; a plain json object would sort them.
std::vector<std::string> Keys(const ordered_json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

TEST(RecordJsonTest, BaseRecordWritesItsKeysInOrder) {
    BaseObjSpawnInfo record;
    record.nameId = "QuadMap";
    record.Position = {1.5f, 0.0f, -2.0f};
    record.Roatate = {0.0f, 90.0f, 0.0f};
    // Comparing the text fixes the key order and the number form as well: a whole float is written
    // as 0.0, not 0. Scale is not set above, so its default of 1 on each axis is written out too.
    EXPECT_EQ(RecordToJson(record).dump(),
              R"({"nameId":"QuadMap","Position":{"x":1.5,"y":0.0,"z":-2.0},)"
              R"("Roatate":{"x":0.0,"y":90.0,"z":0.0},"Scale":{"x":1.0,"y":1.0,"z":1.0}})");
}

TEST(RecordJsonTest, DerivedRecordContinuesAfterTheBaseWithEveryValueShape) {
    CellRecord record;
    record.nameId = "Cell";
    record.MapPos = {3, -4};
    record.lGateOut = {{Side::Left, 2}, {Side::Right, 0}};
    record.Spacing = 0.1f;
    const ordered_json json = RecordToJson(record);
    EXPECT_EQ(Keys(json), (std::vector<std::string>{"nameId", "Position", "Roatate", "Scale",
                                                     "MapPos", "lGateOut", "Spacing",
                                                     "isCanMove", "Offset", "lIds"}));
    // Integer vectors use the keys m_X and m_Y, while the float vectors use x, y and z.
    EXPECT_EQ(json["MapPos"].dump(), R"({"m_X":3,"m_Y":-4})");
    EXPECT_EQ(json["lGateOut"].dump(), R"([{"Type":2,"idType":2},{"Type":3,"idType":0}])");
    EXPECT_EQ(json["Spacing"].dump(), "0.1");  // the float's shortest text, not its double
    EXPECT_EQ(json["isCanMove"].dump(), "true");
    EXPECT_EQ(json["Offset"].dump(), R"({"x":0.5,"y":-0.5})");
    EXPECT_EQ(json["lIds"].dump(), "[7]");
}

TEST(RecordJsonTest, ModuleRecordKeys) {
    Plugin::ObjectOtherModuleInfo record{"Game", "Wyx.Plugin.Spin"};
    // A module record has just its two type keys and none of the base record's.
    EXPECT_EQ(RecordToJson(record).dump(), R"({"AssemblyInfo":"Game","TypeAssembly":"Wyx.Plugin.Spin"})");
}

TEST(RecordJsonTest, ReadingBackGivesTheSameRecord) {
    CellRecord record;
    record.nameId = "Café ☕";
    // A value that is not exact in binary, a tiny one that needs an exponent, and one close to the
    // largest float.
    record.Position = {0.1f, -1e-7f, 3.4e38f};
    record.Roatate = {0.0f, 270.0f, 359.99f};
    record.Scale = {2.0f, 2.0f, 0.5f};
    // The smallest and largest int. The smallest is spelled as a subtraction because 2147483648
    // does not fit an int before the minus sign is applied.
    record.MapPos = {-2147483647 - 1, 2147483647};
    record.lGateOut = {{Side::Bottom, 5}};
    record.Spacing = 1.1f;
    record.isCanMove = false;
    // The default is {7}, so `back` ends up empty only if reading an empty array replaces the old
    // list.
    record.lIds = {};
    CellRecord back;
    LogCapture log;
    // Goes through text instead of passing the json value straight on, so that the written digits
    // are tested as well.
    ASSERT_TRUE(RecordFromJson(ordered_json::parse(RecordToJson(record).dump()), back));
    EXPECT_EQ(RecordToJson(back), RecordToJson(record));
    // Exact comparison is right here: the text written for a float must read back as the very same
    // float.
    EXPECT_EQ(back.Position.y, -1e-7f);
    EXPECT_EQ(back.Spacing, 1.1f);
    EXPECT_TRUE(back.lIds.empty());
    EXPECT_TRUE(log.entries().empty());
}

TEST(RecordJsonTest, AbsentKeysKeepDefaultsAndOtherKeysAreIgnored) {
    CellRecord record;
    ASSERT_TRUE(RecordFromJson(
        ordered_json::parse(R"({"MapPos":{"m_Y":9},"Scale":{"x":3},"Unknown":[1],"nameId":"A"})"),
        record));
    EXPECT_EQ(record.nameId, "A");
    // A vector given in part keeps the rest: only m_Y is in the JSON, so the first part stays 0,
    // and likewise Scale.y stays 1 when only x is given.
    EXPECT_EQ(record.MapPos, engine::Vector2Int(0, 9));
    EXPECT_EQ(record.Scale.x, 3.0f);
    EXPECT_EQ(record.Scale.y, 1.0f);
    EXPECT_EQ(record.Spacing, 1.25f);
    EXPECT_EQ(record.lIds, std::vector<int>{7});
}

TEST(RecordJsonTest, WrongTypedValueKeepsItsDefaultWithOneWarningNamingIt) {
    // Each case holds one bad value. Numbers are refused if they do not fit: 2147483648 is one
    // above the largest int, 2.5 is not whole, 1e300 is beyond float. A bad part of a vector
    // leaves the other parts readable. An element of the wrong kind, like the 7 in lGateOut or the
    // 2.5 in lIds, drops the whole list, while a bad field inside an element costs only that
    // field.
    const struct {
        const char* json;
        const char* field;    // as the warning names it
        const char* changed;  // fields that do differ from the defaults afterwards
    } cases[] = {
        {R"({"MapPos":{"m_X":1e20}})", "\"MapPos.m_X\"", "{}"},
        {R"({"MapPos":{"m_X":2.5}})", "\"MapPos.m_X\"", "{}"},
        {R"({"MapPos":{"m_X":2147483648}})", "\"MapPos.m_X\"", "{}"},
        {R"({"MapPos":{"m_X":"3","m_Y":4}})", "\"MapPos.m_X\"", R"({"MapPos":{"m_X":0,"m_Y":4}})"},
        {R"({"MapPos":[1,2]})", "\"MapPos\"", "{}"},
        {R"({"Spacing":"x"})", "\"Spacing\"", "{}"},
        {R"({"Spacing":1e300})", "\"Spacing\"", "{}"},
        {R"({"Spacing":null})", "\"Spacing\"", "{}"},
        {R"({"isCanMove":1})", "\"isCanMove\"", "{}"},
        {R"({"nameId":5})", "\"nameId\"", "{}"},
        {R"({"Position":{"y":true}})", "\"Position.y\"", "{}"},
        {R"({"lGateOut":{"Type":1}})", "\"lGateOut\"", "{}"},
        {R"({"lGateOut":[{"Type":1},7]})", "\"lGateOut[1]\"", "{}"},
        {R"({"lGateOut":[{"Type":1},{"Type":"Top","idType":4}]})", "\"lGateOut[1].Type\"",
         R"({"lGateOut":[{"Type":1,"idType":0},{"Type":0,"idType":4}]})"},
        {R"({"lGateOut":[{"Type":-9999999999}]})", "\"lGateOut[0].Type\"",
         R"({"lGateOut":[{"Type":0,"idType":0}]})"},
        {R"({"lIds":[1,2.5]})", "\"lIds[1]\"", "{}"},
    };
    for (const auto& c : cases) {
        CellRecord record;
        ordered_json json = ordered_json::parse(c.json);
        json["idle"] = 0;  // a key the record does not have changes nothing
        LogCapture log;
        ASSERT_TRUE(RecordFromJson(json, record)) << c.json;
        // Together with the next check this means that the single warning logged is the one naming
        // the field.
        EXPECT_EQ(log.Count(LogLevel::Warning), 1) << c.json;
        EXPECT_EQ(log.Count(LogLevel::Warning, c.field), 1) << c.json;
        // Starts from the JSON of an untouched record and lays `changed` over it. update()
        // replaces whole top-level values, so `changed` must spell out each part, as in
        // {"m_X":0,"m_Y":4}.
        ordered_json expected = RecordToJson(CellRecord{});
        expected.update(ordered_json::parse(c.changed));
        EXPECT_EQ(RecordToJson(record), expected) << c.json;
    }
}

TEST(RecordJsonTest, GoodFieldsBesideABadOneAreRead) {
    CellRecord record;
    LogCapture log;
    ASSERT_TRUE(RecordFromJson(
        ordered_json::parse(R"({"nameId":"Block","Spacing":"wide","MapPos":{"m_X":4,"m_Y":"5"}})"),
        record));
    EXPECT_EQ(record.nameId, "Block");
    EXPECT_EQ(record.Spacing, 1.25f);
    EXPECT_EQ(record.MapPos, engine::Vector2Int(4, 0));
    // One warning for Spacing and one for MapPos.m_Y; the good m_X beside it is still taken.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

TEST(RecordJsonTest, ValueThatIsNotAnObjectChangesNothing) {
    // False is returned when the value as a whole is not an object. Bad fields inside an object
    // still return true, as the tests above expect.
    for (const char* text : {"[]", "3", "\"nameId\"", "null"}) {
        CellRecord record;
        record.nameId = "kept";
        EXPECT_FALSE(RecordFromJson(ordered_json::parse(text), record)) << text;
        EXPECT_EQ(record.nameId, "kept");
    }
}

TEST(RecordJsonTest, FieldInfosListTheFieldsInOrderWithTheirTypes) {
    // Takes only the type, no record: the list comes from the calls in Visit, base fields first.
    const std::vector<FieldInfo> fields = RecordFieldInfos<CellRecord>();
    std::vector<std::string> described;
    for (const FieldInfo& f : fields) described.push_back(f.name + ":" + f.type);
    // Lists name the kind of their elements, so lGateOut is "list<record>" without the name
    // GateRecord.
    EXPECT_EQ(described,
              (std::vector<std::string>{"nameId:string", "Position:Vector3", "Roatate:Vector3",
                                        "Scale:Vector3", "MapPos:Vector2Int",
                                        "lGateOut:list<record>", "Spacing:float",
                                        "isCanMove:bool", "Offset:Vector2", "lIds:list<int>"}));
    // Index 0 is Type, the first field that GateRecord visits.
    EXPECT_EQ(RecordFieldInfos<GateRecord>()[0].type, "enum");
}

}  // namespace
}  // namespace Wyx::Json
