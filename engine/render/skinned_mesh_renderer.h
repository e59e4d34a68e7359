#pragma once

#include "engine/render/renderer.h"

namespace engine {

// A renderer whose mesh the object's Animator poses (the customer figures). It holds the same
// data as a MeshRenderer; the app deforms the mesh by the animator's current state.
class SkinnedMeshRenderer final : public Renderer {
    ENGINE_COMPONENT(SkinnedMeshRenderer)
  public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh(); }
    void sharedMesh(std::shared_ptr<Mesh> m) { mesh(std::move(m)); }
};

}  // namespace engine
