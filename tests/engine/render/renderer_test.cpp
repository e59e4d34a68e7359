/*
 * Tests how renderers hand out materials and work out bounds. A renderer is assigned a shared
 * material; reading it through material() or materials() swaps in a copy of its own, while
 * sharedMaterial() and sharedMaterials() report whatever the renderer holds at that moment. The
 * first fixture starts its renderers from one blue material, so a change that leaks out of a copy
 * shows up on the shared object or on a second renderer. The second fixture points the resource
 * root at a scratch folder and lets a template name meshes and materials by path.
 */
#include "engine/render/renderer.h"

#include <gtest/gtest.h>

#include "engine/core/component_registry.h"
#include "engine/core/log.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/resources/resources.h"
#include "engine/templates/instantiate.h"
#include "engine/templates/object_template.h"
#include "engine_test.h"
#include "scratch_folder.h"

namespace engine::test {
namespace {

class RendererTest : public EngineTest {
  protected:
    // The name and the blue colour are what the tests compare with later: a copy must be called
    // "Cup (Instance)", and a change to it must leave this material blue.
    void SetUp() override {
        EngineTest::SetUp();
        shared_->name("Cup");
        shared_->color(Color::blue());
    }
    MeshRenderer* MakeRenderer(const char* name) {
        auto* r = GameObject::Create(name)->AddComponent<MeshRenderer>();
        r->sharedMaterial(shared_);
        return r;
    }
    std::shared_ptr<Material> shared_ = std::make_shared<Material>();
};

TEST_F(RendererTest, OwnMaterialIsACopyKeptByThatRendererAlone) {
    MeshRenderer* a = MakeRenderer("A");
    MeshRenderer* b = MakeRenderer("B");

    // This first read makes the copy, so the red set on the next line lands on the copy and not on
    // the shared material.
    auto own = a->material();
    own->color(Color::red());

    EXPECT_NE(own, shared_);
    EXPECT_EQ(shared_->color(), Color::blue()) << "the shared asset is untouched";
    EXPECT_EQ(b->sharedMaterial(), shared_);
    EXPECT_EQ(b->sharedMaterial()->color(), Color::blue());
    // Comparing shared_ptr values compares addresses, so this demands the very same object again,
    // not merely an equal one.
    EXPECT_EQ(a->material(), own) << "the copy is made once and kept";
    EXPECT_EQ(a->sharedMaterial(), own) << "the renderer now draws with its copy";
    EXPECT_EQ(own->name(), "Cup (Instance)");
}

TEST_F(RendererTest, EverySlotGetsItsOwnCopyAndEmptySlotsStayEmpty) {
    auto second = std::make_shared<Material>("Outline");
    MeshRenderer* r = MakeRenderer("R");
    // The empty slot sits in the middle so that a result which dropped it would shift `second`
    // from index 2 to index 1.
    r->sharedMaterials({shared_, nullptr, second});

    auto own = r->materials();
    ASSERT_EQ(own.size(), 3u);
    EXPECT_NE(own[0], shared_);
    EXPECT_EQ(own[1], nullptr);
    EXPECT_NE(own[2], second);
    // The string given to the Material constructor comes back from shader(), so this shows that
    // the copy takes the shader along.
    EXPECT_EQ(own[2]->shader(), "Outline");
    // The vectors compare pointer by pointer, so a second round of copying would fail here.
    EXPECT_EQ(r->materials(), own);
    EXPECT_EQ(r->material(), own[0]);
}

TEST_F(RendererTest, PuttingASharedMaterialBackMeansTheNextReadCopiesAgain) {
    MeshRenderer* r = MakeRenderer("R");
    auto first = r->material();
    // Assigning a shared material makes the renderer forget its earlier copy. `first` still holds
    // that copy alive, so its address cannot be reused and the comparison with `second` below is
    // meaningful.
    r->sharedMaterial(shared_);
    EXPECT_EQ(r->sharedMaterial(), shared_);
    auto second = r->material();
    EXPECT_NE(second, shared_);
    EXPECT_NE(second, first);

    // Handing the renderer its own copy back keeps it as its own.
    r->material(second);
    EXPECT_EQ(r->material(), second);
}

TEST_F(RendererTest, ACopiedObjectMakesItsOwnCopyInsteadOfSharingTheOriginals) {
    MeshRenderer* original = MakeRenderer("Original");
    auto originalOwn = original->material();
    // The original already holds its own copy when it is instantiated. The new renderer must still
    // copy on its first read, or painting it green would turn the original green as well.
    originalOwn->color(Color::red());

    GameObject* copy = Instantiate(*original->gameObject());
    auto* r = copy->GetComponent<MeshRenderer>();
    ASSERT_TRUE(r);
    auto copyOwn = r->material();
    EXPECT_NE(copyOwn, originalOwn);
    copyOwn->color(Color::green());
    EXPECT_EQ(originalOwn->color(), Color::red());
}

TEST_F(RendererTest, NoMaterialsGiveNoMaterial) {
    // With no slots at all, the single reads give null and the list is empty; no default material
    // is made up.
    auto* r = GameObject::Create()->AddComponent<SkinnedMeshRenderer>();
    EXPECT_EQ(r->material(), nullptr);
    EXPECT_EQ(r->sharedMaterial(), nullptr);
    EXPECT_TRUE(r->materials().empty());
}

TEST_F(RendererTest, BoundsAreTheWorldBoxOfTheTransformedMesh) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->position({1, 2, 3});
    GameObject* go = GameObject::Create("Cube", parent->transform());
    go->transform()->localScale({2, 1, 1});
    // The scale turns the 1x1x1 cube into 2x1x1, and the quarter turn about y swaps x and z, so
    // the world box is 1x1x2. The centre is the parent's position because the child keeps its
    // default local position.
    go->transform()->localEulerAngles({0, 90, 0});
    auto* r = go->AddComponent<MeshRenderer>();
    r->mesh(Mesh::Primitive("Cube"));

    const Bounds b = r->bounds();
    EXPECT_NEAR(Vector3::Distance(b.center, {1, 2, 3}), 0, 1e-5);
    EXPECT_NEAR(Vector3::Distance(b.size(), {1, 1, 2}), 0, 1e-5);

    // Without a mesh the box has size zero, and reading it again here shows that the earlier
    // result is not kept.
    r->mesh(nullptr);
    EXPECT_EQ(r->bounds().size(), Vector3::zero());
}

class RendererTemplateTest : public EngineTest {
  protected:
    // The cache is emptied after the root has moved, so that a material loaded earlier under the
    // same path cannot stand in for the file written here.
    void SetUp() override {
        EngineTest::SetUp();
        saved_ = Resources::Root();
        Resources::SetRoot(scratch_.path());
        Material::ClearCache();
        scratch_.Write("Materials/Cup.json",
                       R"({"type": "Material", "colors": {"_Color": "#0000FF"}})");
    }
    // Undoes SetUp before the base class tears down. The scratch folder still exists at this
    // point, since the fixture's members are destroyed only after TearDown.
    void TearDown() override {
        Material::ClearCache();
        Resources::SetRoot(saved_);
        EngineTest::TearDown();
    }
    ScratchFolder scratch_;
    std::filesystem::path saved_;
};

TEST_F(RendererTemplateTest, TemplatesNameMeshesAndMaterialsByResourcePath) {
    auto tpl = ObjectTemplate::FromText(R"({"name": "Cup", "components": [
        {"type": "MeshRenderer", "fields": {"mesh": "Meshes/Cylinder",
                                            "materials": ["Materials/Cup", "Materials/Cup"]}},
        {"type": "Light", "fields": {"type": 1, "color": "#FFEEDD", "intensity": 2}}]})",
                                        "Cup.json");
    ASSERT_TRUE(tpl);
    GameObject* go = Instantiate(*tpl);
    auto* r = go->GetComponent<MeshRenderer>();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->mesh(), Mesh::Primitive("Cylinder"));
    ASSERT_EQ(r->sharedMaterials().size(), 2u);
    // Loading the path again must give the very object the template put in the slot, and the two
    // slots naming one path must share it too.
    EXPECT_EQ(r->sharedMaterials()[0], Material::Load("Materials/Cup"));
    EXPECT_EQ(r->sharedMaterials()[0], r->sharedMaterials()[1]);
    auto* light = go->GetComponent<Light>();
    ASSERT_TRUE(light);
    // The template gives the light type as the number 1, which is read as the enum value Point.
    EXPECT_EQ(light->type, LightType::Point);
    EXPECT_FLOAT_EQ(light->intensity, 2);

    // A material path that leads nowhere refuses the whole template, and the error must name that
    // path.
    LogCapture log;
    EXPECT_FALSE(ObjectTemplate::FromText(
        R"({"name": "Bad", "components": [{"type": "MeshRenderer",
            "fields": {"materials": ["Materials/Nowhere"]}}]})",
        "Bad.json"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Materials/Nowhere"));
}

TEST(RenderRegistryTest, RenderComponentsAreRegisteredUnderTheEngineLibrary) {
    for (const char* full : {"engine.MeshRenderer", "engine.SkinnedMeshRenderer", "engine.Light"})
        EXPECT_TRUE(ComponentRegistry::Find("engine", full)) << full;
}

}  // namespace
}  // namespace engine::test
