/*
 * Recolours the listed still and skinned renderers along two paths. Materials are replaced slot by
 * slot through ReplaceSlots or, with no slots listed, as each renderer's main material; colours
 * and outlines are written into the material a renderer hands back. The ChangeColor overloads lead
 * into these paths, and the palette calls end in the same colour routine.
 */
#include "game/visual/color_material.h"

#include <stdexcept>
#include <string>

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/serialize/fields.h"

namespace {

using MaterialList = std::vector<std::shared_ptr<engine::Material>>;

// Slot `slot` of `list`; a slot the renderer does not have is a template error.
void PutSlot(MaterialList& list, int slot, const std::shared_ptr<engine::Material>& material,
             const std::string& owner) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= list.size())
        throw std::out_of_range(owner + ": material slot " + std::to_string(slot) +
                                " is not a slot of the renderer");
    list[static_cast<std::size_t>(slot)] = material;
}

}  // namespace

// The k given to pick is a position in _lMaterialChange, not a slot: with {2, 0}, pick(0) goes to
// slot 2 and pick(1) to slot 0. A slot listed twice keeps the later pick.
template <class Pick>
void ColorMaterial::ReplaceSlots(Pick pick) {
    for (const auto& skin : _allSkinRenderers) {
        MaterialList list = skin->materials();
        for (std::size_t k = 0; k < _lMaterialChange.size(); ++k)
            PutSlot(list, _lMaterialChange[k], pick(k), name());
        // The list is handed back only when every slot is filled, so a bad slot throws before this
        // renderer changes; renderers earlier in the loop keep their new materials.
        skin->materials(std::move(list));
    }
    for (const auto& renderer : _allRenderers) {
        MaterialList list = renderer->sharedMaterials();
        for (std::size_t k = 0; k < _lMaterialChange.size(); ++k)
            PutSlot(list, _lMaterialChange[k], pick(k), name());
        renderer->materials(std::move(list));
    }
}

void ColorMaterial::ChangeColor(const std::shared_ptr<engine::Material>& material) {
    ChangeAllMaterial(material);
}

void ColorMaterial::ChangeColor(const MaterialList& material) {
    if (_lMaterialChange.empty()) return;
    // Checked up front so that pick cannot read past the end of the list. Surplus materials are
    // ignored: with 2 slots and 3 materials, the third goes unused.
    if (material.size() < _lMaterialChange.size())
        throw std::out_of_range(name() + ": " + std::to_string(material.size()) +
                                " materials for " + std::to_string(_lMaterialChange.size()) +
                                " slots");
    ReplaceSlots([&](std::size_t k) { return material[k]; });
}

void ColorMaterial::ChangeColor(engine::Color color) {
    ChangeColorMaterial(color);
}

void ColorMaterial::ChangeAllMaterial(const std::shared_ptr<engine::Material>& material) {
    if (!_lMaterialChange.empty()) {
        ReplaceSlots([&](std::size_t) { return material; });
        return;
    }
    for (const auto& renderer : _allRenderers) renderer->sharedMaterial(material);
    for (const auto& skin : _allSkinRenderers) skin->sharedMaterial(material);
}

void ColorMaterial::ChangeColorMaterial(engine::Color color) {
    for (const auto& renderer : _allRenderers)
        if (auto own = renderer->material()) own->color(color);
    for (const auto& skin : _allSkinRenderers) {
        if (ColourSharedCopy()) {
            auto shared = skin->sharedMaterial();
            if (!shared) continue;
            // Each renderer gets a copy of its own, so two that shared one material no longer do
            // after this.
            auto copy = std::make_shared<engine::Material>(*shared);
            copy->color(color);
            skin->sharedMaterial(std::move(copy));
        } else if (auto own = skin->material()) {
            own->color(color);
        }
    }
}

void ColorMaterial::ChangeOutLine(bool active, engine::Color color) {
    // The caller's colour counts only for the inactive outline; an active one uses the fixed grey.
    const float size = active ? 100.0f : 50.0f;
    const engine::Color outline = active ? engine::Color(0.2f, 0.2f, 0.2f, 1.0f) : color;
    for (const auto& skin : _allSkinRenderers) {
        auto own = skin->material();
        if (!own) continue;
        own->SetFloat(kOutlineSize, size);
        own->SetColor(kOutlineColor, outline);
    }
}

void ColorMaterial::ChangeColorMaterial(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= _allColor.size())
        throw std::out_of_range(name() + ": colour " + std::to_string(index) +
                                " is not in the palette of " + std::to_string(_allColor.size()));
    // The argument is a Color, so this picks the private overload and does not call itself.
    ChangeColorMaterial(_allColor[static_cast<std::size_t>(index)]);
}

void ColorMaterial::ChangeMaterialDf() {
    // The int literal selects the palette overload, so entry 0 is the default colour and an empty
    // palette throws.
    ChangeColorMaterial(0);
}

bool ColorMaterial::ColourSharedCopy() const {
    // Both conditions are needed: in a live scene the renderer's own material is coloured even
    // with isEditMode set.
    return isEditMode && !gameObject()->scene()->live();
}

void ColorMaterial::Serialize(engine::Fields& f) {
    f("_allRenderers", _allRenderers);
    f("_allSkinRenderers", _allSkinRenderers);
    f("_allColor", _allColor);
    f("_lMaterialChange", _lMaterialChange);
    f("isEditMode", isEditMode);
}

ENGINE_REGISTER_COMPONENT(ColorMaterial, "Game.Visual.ColorMaterial", "game")
