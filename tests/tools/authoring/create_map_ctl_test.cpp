/*
 * Tests saving and loading whole levels through the map object of an editing scene. Objects are
 * placed from templates under the map, SaveMap writes those that have a record and are not flagged
 * out, and LoadMapWithLevel replaces the children with what the file holds. Where no readable file
 * exists, the default objects are created instead. Comparing JSON text from before and after a
 * round trip checks the contents and not just the names.
 */
#include "tools/authoring/create_map_ctl.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "authoring/authoring_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "lib/serialisation/aes_utility.h"
#include "lib/serialisation/obj_spawn_ctl.h"
#include "tools/authoring/editing_scene.h"

namespace {

using authoring_test::PlacedTemplateAt;
using engine::GameObject;
using engine::LogCapture;
using engine::LogLevel;
using engine::Vector3;
using Wyx::Json::ReadWriteDataJson;
using Wyx::Plugin::ObjSpawnCtl;
using Wyx::Plugin::ObjSpawnFromJson;

class CreateMapCtlTest : public authoring_test::AuthoringTest {
  protected:
    void SetUp() override {
        AuthoringTest::SetUp();
        map_ = tools::authoring::OpenEditingScene();
    }

    // Throws on a missing template, so a mistyped name stops the test at once instead of leading
    // to a null pointer. The position is local to the parent.
    GameObject* Place(const std::string& nameId, engine::Transform* parent, Vector3 position) {
        ObjSpawnCtl* ctl = ObjSpawnFromJson::GetOrCreateObjSpawn(nameId, parent).get();
        if (!ctl) throw std::runtime_error("no template " + nameId);
        ctl->transform()->localPosition(position);
        return ctl->gameObject();
    }

    // Direct children only, in child order, which is the order the tests expect to be saved and
    // restored.
    std::vector<GameObject*> Children() const {
        std::vector<GameObject*> out;
        for (engine::Transform* child : map_->transform()->children())
            out.push_back(child->gameObject());
        return out;
    }

    // Builds the text straight from the children without going through a file, so it can be
    // compared with text taken before a save.
    std::string LevelText() const {
        return ReadWriteDataJson::ICreateJsonConverToString(Children());
    }

    CreateMapCtl* map_ = nullptr;
};

TEST_F(CreateMapCtlTest, SavingLevelThreeAndLoadingItGivesTheSameObjectsInOrder) {
    engine::Transform* root = map_->transform();
    GameObject* marker = Place("Marker", root, {1.0f, 0.0f, 2.0f});
    marker->transform()->localEulerAngles({0.0f, 90.0f, 0.0f});
    GameObject* box = Place("Box", root, {-3.0f, 0.5f, 0.0f});
    Place("Cell", box->transform(), {0.0f, 0.0f, 0.0f});
    // Left out of a whole-level save, but saved inside its box all the same.
    GameObject* cell = Place("Cell", box->transform(), {1.0f, 0.0f, 0.0f});
    cell->GetComponent<ObjSpawnCtl>()->IonCreateJson()->IsDontSaveInMain(true);
    // Placed directly under the map with the same flag as the cell, so here the flag does keep it
    // out of the file.
    GameObject* helper = Place("Marker", root, {9.0f, 9.0f, 9.0f});
    helper->GetComponent<ObjSpawnCtl>()->IonCreateJson()->IsDontSaveInMain(true);
    GameObject::Create("EditorCamera", root);  // no record: never saved
    Place("Marker", root, {0.0f, 0.0f, -4.0f});

    LogCapture log;
    ASSERT_TRUE(map_->SaveMap(3));
    EXPECT_TRUE(log.Contains(LogLevel::Normal, "save Level3"));
    ASSERT_TRUE(std::filesystem::exists(SavedFile(3)));
    // This conversion does not filter by flag, so the three expected objects are listed by hand;
    // the last child is the marker at z = -4. It must run before the load, which replaces these
    // objects.
    const std::string saved =
        ReadWriteDataJson::ICreateJsonConverToString({marker, box, Children().back()});

    map_->LoadMapWithLevel(3);
    EXPECT_EQ(map_->LevelPrevious, 3);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    const std::vector<GameObject*> loaded = Children();
    // Five children stood here before; the flagged helper and the camera without a record are
    // gone.
    ASSERT_EQ(loaded.size(), 3u);
    EXPECT_EQ(loaded[0]->name(), "Marker");
    EXPECT_EQ(loaded[1]->name(), "Box");
    EXPECT_EQ(loaded[2]->name(), "Marker");
    EXPECT_EQ(loaded[2]->transform()->localPosition(), Vector3(0.0f, 0.0f, -4.0f));
    // Two, because the box saved its flagged cell together with the other one.
    EXPECT_EQ(loaded[1]->transform()->childCount(), 2);
    EXPECT_EQ(LevelText(), saved);
}

// Without an argument the level is the one last loaded, or 0 if there was none. Loading 5 makes it
// current even though it has no file yet.
TEST_F(CreateMapCtlTest, SaveWithoutALoadSavesLevelZero) {
    Place("Marker", map_->transform(), {});
    ASSERT_TRUE(map_->SaveMap());
    EXPECT_TRUE(std::filesystem::exists(SavedFile(0)));
    map_->LoadMapWithLevel(5);
    ASSERT_TRUE(map_->SaveMap());
    EXPECT_TRUE(std::filesystem::exists(SavedFile(5)));
}

TEST_F(CreateMapCtlTest, EmptyLevelIsSavedAsAnEmptyArrayAndLoadsEmpty) {
    // Set so that the two cases differ: if an empty level were taken for an unreadable one, a
    // marker would appear after the load.
    map_->SetDefaultObjects({engine::ObjectTemplate::Load("ObjCreateLevel/Marker")});
    // Has no spawn record, so the saved level stays empty although the map has a child.
    GameObject::Create("Ruler", map_->transform());
    ASSERT_TRUE(map_->SaveMap(4));
    const std::string file = ScratchFolder::Read(SavedFile(4));
    EXPECT_EQ(file.size(), 24u);
    EXPECT_EQ(Wyx::Json::AESUtility::Decrypt(file), "[]");

    LogCapture log;
    map_->LoadMapWithLevel(4);
    EXPECT_TRUE(Children().empty());
    EXPECT_FALSE(log.Contains(LogLevel::Normal, "Create Map Df"));
}

TEST_F(CreateMapCtlTest, LevelWithoutAReadableFileGetsTheDefaultObjects) {
    // The position belongs to the template, so it shows that default objects keep their own
    // placement.
    WriteTemplate("Flag.json", PlacedTemplateAt("Flag", "[4, 0, 1]"));
    map_->SetDefaultObjects({engine::ObjectTemplate::Load("ObjCreateLevel/Flag"),
                             engine::ObjectTemplate::Load("ObjCreateLevel/Marker")});
    ScratchFolder::WriteFile(SavedFile(8), "this is no level text");
    // An object from before, which the first load must clear away, or three children would be
    // counted.
    Place("Box", map_->transform(), {});
    int raised = 0;
    std::size_t childrenWhenRaised = 0;
    map_->eLoadMap.AddListener([&] {
        ++raised;
        childrenWhenRaised = Children().size();
    });
    // Level 7 has no file at all and level 8 has one that cannot be read; both must end the same
    // way.
    for (int level : {7, 8}) {
        // A fresh capture for each level, so the message from level 7 cannot satisfy the check for
        // level 8.
        LogCapture log;
        map_->LoadMapWithLevel(level);
        EXPECT_TRUE(log.Contains(LogLevel::Normal, "Create Map Df")) << level;
        const std::vector<GameObject*> loaded = Children();
        ASSERT_EQ(loaded.size(), 2u);
        EXPECT_EQ(loaded[0]->name(), "Flag");
        EXPECT_EQ(loaded[0]->transform()->localPosition(), Vector3(4.0f, 0.0f, 1.0f));
        EXPECT_EQ(loaded[1]->name(), "Marker");
    }
    EXPECT_EQ(raised, 2);
    // The second raise overwrites the first, so this is the count at level 8: the Flag and Marker
    // left by level 7. The first raise saw the lone Box.
    EXPECT_EQ(childrenWhenRaised, 2u);  // raised before the old objects go
}

}  // namespace
