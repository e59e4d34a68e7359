/*
 * Keeps a renderer's mesh and material slots and tells the DrawList what happens to them: enabling
 * joins it, disabling or destruction leaves it, and a move or a new mesh or material is noted as a
 * change. Slots hold shared materials until material() or materials() swaps in a private copy,
 * which ownCopies_ remembers; assigning slots forgets the copies that are no longer used.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/math/matrix.h"
#include "engine/render/draw_list.h"
#include "engine/serialize/fields.h"

namespace engine {

Renderer::Renderer() {
    WatchTransform(true);
}

// Normally the renderer has left the draw list in OnDisable; a scene torn down without
// callbacks still must not leave it behind.
Renderer::~Renderer() {
    DrawList::Leave(this);
}

void Renderer::mesh(std::shared_ptr<Mesh> m) {
    mesh_ = std::move(m);
    DrawList::NoteChanged(this);
}

// Only a running scene enables components, so templates never reach the draw list.
void Renderer::OnEnable() {
    DrawList::Join(this);
}

void Renderer::OnDisable() {
    DrawList::Leave(this);
}

void Renderer::OnTransformChanged() {
    DrawList::NoteChanged(this);
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_.front();
}

void Renderer::sharedMaterial(std::shared_ptr<Material> m) {
    if (materials_.empty())
        materials_.push_back(std::move(m));
    else
        materials_.front() = std::move(m);
    // Must follow the assignment, because it compares the copies with the slots as they now stand.
    ForgetUnusedCopies();
    DrawList::NoteChanged(this);
}

void Renderer::sharedMaterials(std::vector<std::shared_ptr<Material>> list) {
    materials_ = std::move(list);
    ForgetUnusedCopies();
    DrawList::NoteChanged(this);
}

std::shared_ptr<Material> Renderer::material() {
    if (materials_.empty()) return nullptr;
    return OwnCopy(0);
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    for (std::size_t i = 0; i < materials_.size(); ++i) OwnCopy(i);
    return materials_;
}

const std::shared_ptr<Material>& Renderer::OwnCopy(std::size_t i) {
    std::shared_ptr<Material>& slot = materials_[i];
    // A slot already holding one of this renderer's copies is returned as it is, so repeated reads
    // copy once. Two slots naming the same shared material end up with two separate copies.
    if (!slot || std::find(ownCopies_.begin(), ownCopies_.end(), slot) != ownCopies_.end())
        return slot;
    slot = std::make_shared<Material>(*slot);
    ownCopies_.push_back(slot);
    DrawList::NoteChanged(this);
    return slot;
}

void Renderer::ForgetUnusedCopies() {
    std::erase_if(ownCopies_, [&](const std::shared_ptr<Material>& copy) {
        return std::find(materials_.begin(), materials_.end(), copy) == materials_.end();
    });
}

Bounds Renderer::bounds() const {
    const Transform* t = transform();
    if (!mesh_) return Bounds(t->position(), Vector3::zero());
    const Bounds local = mesh_->bounds();
    const glm::mat4& m = t->localToWorldMatrix();
    Bounds world(MultiplyPoint3x4(m, local.center), Vector3::zero());
    // The bits of `corner` pick the sign on each axis: corner 5 (binary 101) is +x, -y, +z. A
    // rotated box can reach furthest with any corner, so all eight are taken in.
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 e = local.extents;
        const Vector3 offset((corner & 1) ? e.x : -e.x, (corner & 2) ? e.y : -e.y,
                             (corner & 4) ? e.z : -e.z);
        world.Encapsulate(MultiplyPoint3x4(m, local.center + offset));
    }
    return world;
}

void Renderer::Serialize(Fields& f) {
    f("mesh", mesh_);
    f("materials", materials_);
}

}  // namespace engine
