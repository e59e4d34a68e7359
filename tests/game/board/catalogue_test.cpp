/*
 * Exercises the loading of content and shape definitions from a resource folder and the lookups by
 * id that follow. Each test writes its own JSON files into a scratch folder, calls
 * GlobalData::LoadData and then queries the static lists. The resource root, the material cache
 * and those lists are shared by the whole process, so the fixture sets them up before each test
 * and puts them back afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/resources/resources.h"
#include "engine/scratch_folder.h"
#include "game/board/global_data.h"

namespace {

using engine::LogLevel;

// A resource folder of its own for each test, with a gate material to name.
class CatalogueTest : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_ = engine::Resources::Root();
        engine::Resources::SetRoot(scratch_.path());
        // Materials are cached across loads, so "Materials/Gate" could otherwise come from a
        // folder used earlier instead of the one just set.
        engine::Material::ClearCache();
        // Both definition folders exist even when a test writes nothing into them, so the empty
        // case means an empty folder and not an absent one.
        std::filesystem::create_directories(scratch_.path() / "Scriptable" / "Inside");
        std::filesystem::create_directories(scratch_.path() / "Scriptable" / "Data Shape");
        Write("Materials/Gate.json", R"({"type": "Material", "colors": {"_Color": "#E69F00"}})");
    }
    void TearDown() override {
        // The lists are static and would carry this test's definitions into the next one.
        GlobalData::LShapeScriptablleObjectsInside.clear();
        GlobalData::LShapeScriptablleObjects.clear();
        engine::Material::ClearCache();
        engine::Resources::SetRoot(saved_);
    }
    void Write(const std::string& relative, const std::string& text) {
        const auto file = scratch_.path() / relative;
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary, destroyed at the end of the statement, so the text is flushed
        // and the file closed before LoadData reads it.
        std::ofstream(file) << text;
    }
    // The file name and the id are independent, which lets two files claim the same id.
    void Content(const std::string& file, int id) {
        Write("Scriptable/Inside/" + file + ".json",
              R"({"type": "ScriptableObjjInside", "id": )" + std::to_string(id) +
                  R"(, "materialBorder": "Materials/Gate"})");
    }

    ScratchFolder scratch_;
    std::filesystem::path saved_;
};

TEST_F(CatalogueTest, ContentLookupFindsTheIdOrNothing) {
    Content("A", 0);
    Content("B", 1);
    Content("C", 2);
    GlobalData::LoadData();

    const ScriptableObjjInside* one = GlobalData::GetScriptableObjjInside(1);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->id, 1);
    EXPECT_EQ(one->materialBorder, engine::Material::Load("Materials/Gate"));
    // An id that no file defines gives a null pointer, so callers must check before they read a
    // field.
    EXPECT_EQ(GlobalData::GetScriptableObjjInside(3), nullptr);
}

TEST_F(CatalogueTest, FirstOfTwoDefinitionsWithOneIdWins) {
    Write("Materials/Other.json", R"({"type": "Material"})");
    Content("A", 4);
    // Both files carry id 4 and differ only in their material, so the material found tells which
    // definition was kept.
    Write("Scriptable/Inside/B.json",
          R"({"type": "ScriptableObjjInside", "id": 4, "materialBorder": "Materials/Other"})");
    GlobalData::LoadData();

    EXPECT_EQ(GlobalData::GetScriptableObjjInside(4)->materialBorder,
              engine::Material::Load("Materials/Gate"));
}

TEST_F(CatalogueTest, EmptyFolderFindsNothing) {
    GlobalData::LoadData();
    EXPECT_EQ(GlobalData::GetScriptableObjjInside(0), nullptr);
    EXPECT_EQ(GlobalData::GetPartScriptablleObject(0), nullptr);
}

TEST_F(CatalogueTest, BrokenDefinitionsAreLeftOutWithAnErrorAndTheRestLoad) {
    Content("A", 0);
    // Each broken file fails in a different way: an id that is text, a wrong type, a material that
    // does not exist, and a shape without its record. One bad file must not stop the others, so A
    // remains as the single content.
    Write("Scriptable/Inside/B.json", R"({"type": "ScriptableObjjInside", "id": "two"})");
    Write("Scriptable/Inside/C.json", R"({"type": "Material", "id": 3})");
    Write("Scriptable/Inside/D.json",
          R"({"type": "ScriptableObjjInside", "id": 5, "materialBorder": "Materials/Missing"})");
    Write("Scriptable/Data Shape/E.json", R"({"type": "ScriptableObjShape"})");
    // The capture has to exist before LoadData runs, or the errors raised while loading would not
    // be recorded.
    engine::LogCapture log;
    GlobalData::LoadData();

    EXPECT_EQ(GlobalData::LShapeScriptablleObjectsInside.size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"B\" has no integer \"id\""));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"C\" is a \"Material\""));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"Materials/Missing\" does not load"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"E\" carries no \"_shapeInfo\""));
    EXPECT_TRUE(GlobalData::LShapeScriptablleObjects.empty());
}

TEST_F(CatalogueTest, ShapeLookupReadsTheShapeRecord) {
    Write(
        "Scriptable/Data Shape/S.json",
        R"({"type": "ScriptableObjShape", "_shapeInfo": {"Id": 7, "LPointShape": [{"x": 1, "y": 0, "z": 2}]}})");
    GlobalData::LoadData();

    // The lookup goes by the Id inside "_shapeInfo", not by the file name.
    const ScriptableObjShape* shape = GlobalData::GetPartScriptablleObject(7);
    ASSERT_NE(shape, nullptr);
    ASSERT_EQ(shape->_shapeInfo.LPointShape.size(), 1u);
    EXPECT_EQ(shape->_shapeInfo.LPointShape[0], engine::Vector3(1.0f, 0.0f, 2.0f));
}

}  // namespace
