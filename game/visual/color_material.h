#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"

// Recolours a fixed set of renderers chosen in the template: swaps their materials, sets their
// main colour from a colour or a palette entry, or sets the outline of the animated ones.
class ColorMaterial : public engine::Component {
    ENGINE_COMPONENT(ColorMaterial)
  public:
    static constexpr const char* kOutlineSize = "_OutlineSize";
    static constexpr const char* kOutlineColor = "_OutlineColor";

    // Puts `material` into the listed slots (or as the main material when no slot is listed).
    void ChangeColor(const std::shared_ptr<engine::Material>& material);
    // Puts material[k] into listed slot k; nothing when no slot is listed.
    void ChangeColor(const std::vector<std::shared_ptr<engine::Material>>& material);
    void ChangeColor(engine::Color color);
    // Outline of the animated renderers: a dark grey wide one when `active`, otherwise a
    // narrower one in `color`.
    void ChangeOutLine(bool active, engine::Color color);
    // Main colour from the palette; throws std::out_of_range for an index outside it.
    void ChangeColorMaterial(int index);
    void ChangeMaterialDf();

    void Serialize(engine::Fields& f) override;

  private:
    void ChangeColorMaterial(engine::Color color);
    void ChangeAllMaterial(const std::shared_ptr<engine::Material>& material);
    // Puts pick(k) into slot _lMaterialChange[k] of every renderer: own materials of the
    // animated ones, a copy of the shared list of the still ones.
    template <class Pick>
    void ReplaceSlots(Pick pick);
    // The level editor colours a copy of an animated renderer's shared material, so that the
    // asset itself stays unchanged.
    bool ColourSharedCopy() const;

    std::vector<engine::Ref<engine::MeshRenderer>> _allRenderers;
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> _allSkinRenderers;
    std::vector<engine::Color> _allColor;
    std::vector<int> _lMaterialChange;
    bool isEditMode = false;
};
