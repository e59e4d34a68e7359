/*
 * Provides the ground for authoring tests: scratch folders, a few small templates and a box
 * component that stores its children inside its own record. Saving turns the children into JSON
 * text held in one string field, and loading reads that field back and rebuilds them under the
 * box. The fixture writes the templates first and then points the data folder at scratch space, so
 * saved levels never touch real data.
 */
#pragma once

#include <string>

#include "engine/engine_test.h"
#include "engine/templates/object_template.h"
#include "lib/serialisation/base_obj_spawn.h"
#include "lib/serialisation/base_obj_spawn_info.h"
#include "lib/serialisation/obj_spawn_from_json.h"
#include "lib/serialisation/read_write_data_json.h"
#include "lib/serialisation/scratch_resources.h"

namespace authoring_test {

// The children's records are kept as JSON text inside a string, so a box's record holds one JSON
// document nested in another.
struct BoxInfo : Wyx::Plugin::BaseObjSpawnInfo {
    std::string sAllQuadInfo;

    // The base visit comes first and must stay, as it covers the inherited fields such as nameId;
    // without it a saved box would lose them.
    template <class V>
    void Visit(V& v) {
        BaseObjSpawnInfo::Visit(v);
        v("sAllQuadInfo", sAllQuadInfo);
    }
};

// A container like the game's blocks: it saves all of its children inside its own record,
// whatever their flags, and rebuilds them when it reads the record.
class AuthoringTestBox : public Wyx::Plugin::BaseObjSpawn<BoxInfo> {
    ENGINE_COMPONENT(AuthoringTestBox)
  public:
    // Refreshes the field from the live children on each save, in child order. Only direct
    // children are listed; a box among them brings its own contents through its own record.
    void SetInfoSave() override {
        BaseObjSpawn<BoxInfo>::SetInfoSave();
        std::vector<engine::GameObject*> cells;
        for (engine::Transform* child : transform()->children())
            cells.push_back(child->gameObject());
        info.sAllQuadInfo = Wyx::Json::ReadWriteDataJson::ICreateJsonConverToString(cells);
    }
    // The base call has to come first, because it fills the string that the next line reads. The
    // rebuilt objects are parented to this box.
    void SetInfoFromJson(std::string_view tInfo) override {
        BaseObjSpawn<BoxInfo>::SetInfoFromJson(tInfo);
        Wyx::Plugin::ObjSpawnFromJson::ReadObjectListText(info.sAllQuadInfo, transform());
    }
};

// The id serves as both object name and record id, which is what lets a saved record find its
// template again. Arguments go in unescaped, so a quote in one would break the JSON.
inline std::string PlacedTemplate(const std::string& nameId, const std::string& type) {
    return R"({"name": ")" + nameId + R"(", "components": [{"type": "ObjSpawnCtl"},
        {"type": ")" +
           type + R"(", "fields": {"info": {"nameId": ")" + nameId + R"("}}}]})";
}

// The position is raw JSON, such as "[4, 0, 1]", and is inserted without quotes.
inline std::string PlacedTemplateAt(const std::string& nameId, const std::string& position) {
    return R"({"name": ")" + nameId + R"(", "position": )" + position +
           R"(, "components": [{"type": "ObjSpawnCtl"}, {"type": "BaseObjSpawnGamePlay",
           "fields": {"info": {"nameId": ")" +
           nameId + R"("}}}]})";
}

// Templates in a scratch resource folder, and a scratch application data folder.
class AuthoringTest : public engine::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The cache outlives a test, so a template of the same name from an earlier scratch folder
        // could otherwise be served.
        engine::ObjectTemplate::ClearCache();
        WriteTemplate("Marker.json", PlacedTemplate("Marker", "BaseObjSpawnGamePlay"));
        WriteTemplate("Cell.json", PlacedTemplate("Cell", "BaseObjSpawnGamePlay"));
        WriteTemplate("Box.json", PlacedTemplate("Box", "AuthoringTestBox"));
        engine::Settings::Override(Wyx::Json::ReadWriteDataJson::DataFolderSetting,
                                   (data_.path() / "data").string());
        Wyx::Plugin::ObjSpawnFromJson::Init();
    }
    // Drops templates loaded from this test's folder before the folder itself goes.
    void TearDown() override {
        engine::ObjectTemplate::ClearCache();
        EngineTest::TearDown();
    }

    void WriteTemplate(const std::string& file, const std::string& text) const {
        ScratchFolder::WriteFile(resources_.root() / "ObjCreateLevel" / file, text);
    }

    // Level 3, for example, is data/Resources/Data/Level3.json below the scratch folder.
    std::filesystem::path SavedFile(int level) const {
        return data_.path() / "data" / "Resources" / "Data" /
               ("Level" + std::to_string(level) + ".json");
    }

    // As members, both folders exist before SetUp and are removed after TearDown.
    ScratchResources resources_{"resources"};
    ScratchFolder data_;
};

}  // namespace authoring_test
