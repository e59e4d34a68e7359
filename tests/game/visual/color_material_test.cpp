/*
 * Checks how a ColorMaterial recolours the renderers listed in its fields, by swapping materials,
 * setting an outline or applying a palette colour. Build makes the figure from JSON text with the
 * slot list a test asks for, and gives both renderers the same two materials. Swaps are then
 * checked by comparing the pointers in sharedMaterials, and colours by reading material(), the
 * renderer's own copy, while the shared originals are checked to stay unchanged.
 */
#include "game/visual/color_material.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/engine.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/templates/instantiate.h"
#include "engine/templates/object_template.h"

namespace {

// One still and one animated renderer with two material slots each, recoloured by a
// ColorMaterial whose slot list and palette the test chooses.
class ColorMaterialTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Engine::Reset(); }
    void TearDown() override { engine::Engine::Reset(); }

    // `slots` is a JSON array such as "[1]", pasted in as it is. The palette is fixed: white at 0
    // and blue at 1.
    void Build(const std::string& slots) {
        const std::string text = R"({"name": "Figure", "components": [{"type": "ColorMaterial",
            "fields": {"_allRenderers": ["@Body:MeshRenderer"], "_allSkinRenderers": ["@Skin:SkinnedMeshRenderer"],
                       "_allColor": ["#FFFFFF", "#0072B2"], "_lMaterialChange": )" +
                                 slots + R"(}}],
            "children": [{"name": "Body", "components": [{"type": "MeshRenderer"}]},
                         {"name": "Skin", "components": [{"type": "SkinnedMeshRenderer"}]}]})";
        auto figure = engine::ObjectTemplate::FromText(text, "figure");
        // A fatal assertion needs a function returning void, so Build hands its results over
        // through the members.
        ASSERT_NE(figure, nullptr);
        auto* go = engine::Instantiate(*figure);
        colour_ = go->GetComponent<ColorMaterial>();
        body_ = go->transform()->Find("Body")->GetComponent<engine::MeshRenderer>();
        skin_ = go->transform()->Find("Skin")->GetComponent<engine::SkinnedMeshRenderer>();
        // Both renderers get the very same objects, so a recolouring done on a shared material
        // would show in base0_ or base1_.
        body_->sharedMaterials({base0_, base1_});
        skin_->sharedMaterials({base0_, base1_});
    }

    std::shared_ptr<engine::Material> base0_ = std::make_shared<engine::Material>();
    std::shared_ptr<engine::Material> base1_ = std::make_shared<engine::Material>();
    std::shared_ptr<engine::Material> gate_ = std::make_shared<engine::Material>();
    // Owned by the engine's scene: set by Build and valid until the Reset in TearDown.
    ColorMaterial* colour_ = nullptr;
    engine::MeshRenderer* body_ = nullptr;
    engine::SkinnedMeshRenderer* skin_ = nullptr;
};

TEST_F(ColorMaterialTest, WithoutSlotsOnlyTheMainMaterialChanges) {
    Build("[]");
    // With no slots listed, a single material goes into slot 0 of both renderers, and slot 1 keeps
    // its own.
    colour_->ChangeColor(gate_);
    EXPECT_EQ(body_->sharedMaterials()[0], gate_);
    EXPECT_EQ(body_->sharedMaterials()[1], base1_);
    EXPECT_EQ(skin_->sharedMaterials()[0], gate_);

    // The overload taking a list works through the listed slots, so an empty slot list leaves it
    // nothing to do.
    colour_->ChangeColor(std::vector<std::shared_ptr<engine::Material>>{base1_});
    EXPECT_EQ(body_->sharedMaterials()[0], gate_) << "a list without slots changes nothing";
}

TEST_F(ColorMaterialTest, ListedSlotIsReplacedOnBothRendererKinds) {
    Build("[1]");
    colour_->ChangeColor(gate_);
    // The casts give both pointers the common base type, which the braced list needs.
    for (engine::Renderer* r :
         {static_cast<engine::Renderer*>(body_), static_cast<engine::Renderer*>(skin_)}) {
        EXPECT_EQ(r->sharedMaterials()[1], gate_);
        // Says just that slot 0 did not get the new material. The stronger check, that it is still
        // base0_, is made for the still renderer alone.
        EXPECT_NE(r->sharedMaterials()[0], gate_);
    }
    EXPECT_EQ(body_->sharedMaterials()[0], base0_) << "a still renderer keeps its shared slot 0";
}

TEST_F(ColorMaterialTest, SlotTheRendererLacksIsAnError) {
    // Each renderer has slots 0 and 1, so index 5 is out of range.
    Build("[5]");
    EXPECT_THROW(colour_->ChangeColor(gate_), std::out_of_range);
}

TEST_F(ColorMaterialTest, OutlineIsDarkGreyWhenActiveAndTheGivenColourOtherwise) {
    Build("[]");
    const engine::Color red(1.0f, 0.0f, 0.0f, 1.0f);
    // While active, the outline has size 100 and a fixed grey, and the red passed in is ignored.
    // Inactive, it has size 50 and takes the red.
    colour_->ChangeOutLine(true, red);
    auto own = skin_->material();
    EXPECT_EQ(own->GetFloat(ColorMaterial::kOutlineSize), 100.0f);
    EXPECT_EQ(own->GetColor(ColorMaterial::kOutlineColor), engine::Color(0.2f, 0.2f, 0.2f, 1.0f));

    colour_->ChangeOutLine(false, red);
    EXPECT_EQ(skin_->material()->GetFloat(ColorMaterial::kOutlineSize), 50.0f);
    EXPECT_EQ(skin_->material()->GetColor(ColorMaterial::kOutlineColor), red);
    // The outline is set on the skinned renderer alone; the still one does not even gain the
    // property.
    EXPECT_FALSE(body_->material()->HasProperty(ColorMaterial::kOutlineSize));
}

TEST_F(ColorMaterialTest, PaletteColoursOwnCopiesAndLeavesTheSharedMaterialAlone) {
    Build("[]");
    colour_->ChangeColorMaterial(1);
    // The same colour as palette entry 1: hex 72 is 114 and hex B2 is 178. The comparisons allow a
    // small tolerance for the conversion to float.
    const engine::Color blue = engine::Color(0.0f, 114 / 255.0f, 178 / 255.0f, 1.0f);
    EXPECT_NEAR(body_->material()->color().b, blue.b, 1e-3f);
    EXPECT_NEAR(skin_->material()->color().g, blue.g, 1e-3f);
    // The colour went to each renderer's own copy, so the material they were given is still white.
    EXPECT_EQ(base0_->color(), engine::Color(1.0f, 1.0f, 1.0f, 1.0f));

    colour_->ChangeMaterialDf();
    EXPECT_EQ(body_->material()->color(), engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    // The palette has two entries, so 2 is the first index past its end.
    EXPECT_THROW(colour_->ChangeColorMaterial(2), std::out_of_range);
}

}  // namespace
