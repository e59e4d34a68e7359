#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/render/mesh.h"

namespace engine {

// A collider shaped by a mesh, placed by its object's transform. It holds the shape; the
// physics queries of this engine test box colliders only.
class MeshCollider final : public Component {
    ENGINE_COMPONENT(MeshCollider)
  public:
    std::shared_ptr<Mesh> sharedMesh;

    void Serialize(Fields& f) override;
};

}  // namespace engine
