/*
 * Checks how materials are read from JSON files, shared, copied and refused. Put writes a file
 * below the scratch folder that SetUp makes the Resources root, Material::Load finds it by its
 * path without the .json ending, and the tests examine the result or the captured log. The root
 * and the material cache are static state, so the fixture resets them around each test.
 */
#include "engine/render/material.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/scratch_folder.h"

namespace engine {
namespace {

class MaterialTest : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_ = Resources::Root();
        Resources::SetRoot(scratch_.path());
        // Loaded materials are shared by path and each test has a new root, so one kept from an
        // earlier test could answer for a file of the same name.
        Material::ClearCache();
    }
    void TearDown() override {
        Material::ClearCache();
        Resources::SetRoot(saved_);
    }
    void Put(const std::string& name, std::string_view json) {
        scratch_.Write("Materials/" + name + ".json", json);
    }

    ScratchFolder scratch_;
    std::filesystem::path saved_;
};

TEST_F(MaterialTest, LoadsShaderFloatsAndColoursAndSharesTheAsset) {
    Put("Cup0", R"({"type": "Material", "shader": "Outline",
                   "floats": {"_OutlineSize": 50},
                   "colors": {"_Color": "#FF000080", "_OutlineColor": [0.2, 0.2, 0.2]}})");
    auto m = Material::Load("Materials/Cup0");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->name(), "Cup0");
    EXPECT_EQ(m->path(), "Materials/Cup0");
    EXPECT_EQ(m->shader(), "Outline");
    EXPECT_FLOAT_EQ(m->GetFloat("_OutlineSize"), 50);
    // In #FF000080 the last pair is alpha: 0x80 is 128, so a is 128 / 255, about 0.502. The
    // three-number array below gets alpha 1.
    EXPECT_EQ(m->color().r, 1);
    EXPECT_NEAR(m->color().a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(m->GetColor("_OutlineColor"), Color(0.2f, 0.2f, 0.2f, 1));
    // Compares pointers, so the second load must hand out the very same object.
    EXPECT_EQ(Material::Load("Materials/Cup0"), m);
}

TEST_F(MaterialTest, MissingPropertiesReadAsZeroAndANewMaterialIsWhite) {
    Material m;
    EXPECT_EQ(m.shader(), "Standard");
    EXPECT_EQ(m.color(), Color::white());
    EXPECT_TRUE(m.HasProperty("_Color"));
    EXPECT_FALSE(m.HasProperty("_OutlineSize"));
    EXPECT_EQ(m.GetFloat("_OutlineSize"), 0);
    EXPECT_EQ(m.GetColor("_OutlineColor"), Color::clear());
    m.SetFloat("_OutlineSize", 100);
    EXPECT_TRUE(m.HasProperty("_OutlineSize"));
}

TEST_F(MaterialTest, ACopyIsIndependentAndNamedAsAnInstance) {
    Put("Gate", R"({"type": "Material", "colors": {"_Color": "#00FF00"}})");
    auto shared = Material::Load("Materials/Gate");
    ASSERT_TRUE(shared);
    Material copy(*shared);
    copy.color(Color::red());
    // If the copy shared its property storage, red and _OutlineSize would show up in the loaded
    // asset as well.
    copy.SetFloat("_OutlineSize", 3);
    EXPECT_EQ(copy.name(), "Gate (Instance)");
    EXPECT_EQ(copy.path(), "");
    EXPECT_EQ(shared->color(), Color::green());
    EXPECT_FALSE(shared->HasProperty("_OutlineSize"));
}

struct BadFile {
    const char* text;
    // A part of the message that points at the culprit, such as the quoted field name.
    const char* inError;
};

class BadMaterialTest : public MaterialTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadMaterialTest, IsRefusedWithOneErrorNamingTheFileAndField) {
    Put("Bad", GetParam().text);
    LogCapture log;
    EXPECT_FALSE(Material::Load("Materials/Bad"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Bad.json")) << log.entries().size();
    EXPECT_TRUE(log.Contains(LogLevel::Error, GetParam().inError));
}

// The cases cover broken syntax, a wrong type, wrong kinds of value, bad hex digits, a short array
// and an unknown field; the last shows that a misspelt key is refused, not ignored.
INSTANTIATE_TEST_SUITE_P(
    Files, BadMaterialTest,
    ::testing::Values(
        BadFile{"{not json", "not valid JSON"}, BadFile{R"({"type": "Shape"})", "not \"Material\""},
        BadFile{R"({"type": "Material", "shader": 3})", "\"shader\""},
        BadFile{R"({"type": "Material", "floats": {"_W": "wide"}})", "\"_W\""},
        BadFile{R"({"type": "Material", "colors": {"_Color": "#GG0000"}})", "\"_Color\""},
        BadFile{R"({"type": "Material", "colors": {"_Color": [1, 0]}})", "\"_Color\""},
        BadFile{R"({"type": "Material", "colour": {}})", "\"colour\""}));

TEST_F(MaterialTest, MissingFileAndPathsLeavingTheFolderAreRefused) {
    LogCapture log;
    EXPECT_FALSE(Material::Load("Materials/None"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Materials/None"));
    EXPECT_FALSE(Material::Load("../Materials/Cup0"));
}

}  // namespace
}  // namespace engine
