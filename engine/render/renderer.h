#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/bounds.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

// Draws a mesh with a list of materials, one per sub-mesh. Switching the component off hides
// it.
//
// Shared and own materials: `sharedMaterial(s)` are the assets as the template names them,
// drawn by every renderer that names them. Reading `material(s)` gives this renderer its own
// copy of each shared slot the first time (kept from then on), so changing a colour through
// it leaves the asset and every other renderer alone. Setting either puts the given materials
// in place as they are.
//
// While enabled on an active object a renderer is in the DrawList, which tells the drawer when
// it moves or gets another mesh or materials.
class Renderer : public Component {
  public:
    Renderer();
    ~Renderer() override;

    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
    void mesh(std::shared_ptr<Mesh> m);

    // Slot 0, or null when there are no materials.
    std::shared_ptr<Material> sharedMaterial() const;
    // Puts `m` in slot 0, adding the slot when there is none.
    void sharedMaterial(std::shared_ptr<Material> m);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void sharedMaterials(std::vector<std::shared_ptr<Material>> list);

    // This renderer's own copy of slot 0 (made now if it is still the shared one); null when
    // there are no materials.
    std::shared_ptr<Material> material();
    void material(std::shared_ptr<Material> m) { sharedMaterial(std::move(m)); }
    // Own copies of every slot (made now where a slot still holds a shared one); empty slots
    // stay empty.
    std::vector<std::shared_ptr<Material>> materials();
    void materials(std::vector<std::shared_ptr<Material>> list) {
        sharedMaterials(std::move(list));
    }

    // The mesh's box in world space (around every corner of the transformed local box); a
    // point at the object's position when there is no mesh.
    Bounds bounds() const;

    void Serialize(Fields& f) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;

  private:
    friend class DrawList;
    // Slot `i` as this renderer's own copy.
    const std::shared_ptr<Material>& OwnCopy(std::size_t i);
    void ForgetUnusedCopies();

    std::shared_ptr<Mesh> mesh_;
    std::vector<std::shared_ptr<Material>> materials_;
    // Copies this renderer made; holding them keeps their addresses unique while they are
    // known here. Copies of this renderer's object share the materials but not this list, so
    // they make copies of their own.
    std::vector<std::shared_ptr<Material>> ownCopies_;
    // The DrawList's book-keeping: the place in its list (-1 when not in it) and which of its
    // pending events name this renderer.
    int drawIndex_ = -1;
    bool joinNoted_ = false;
    bool changeNoted_ = false;
};

}  // namespace engine
