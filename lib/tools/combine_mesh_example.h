#pragma once

#include <string>

#include "engine/core/component.h"

namespace lib::tuvo::Tool::CombineMesh {

// Merges the meshes of its object and its active descendants into one mesh on its own
// renderer when the scene starts; the merged parts are switched off. A mesh renderer holds
// the mesh it draws, so the object needs a MeshRenderer (which here is also the mesh filter).
class CombineMeshExample : public engine::Component {
    ENGINE_COMPONENT(CombineMeshExample)
  public:
    std::string savePath;

    void Serialize(engine::Fields& f) override;

  protected:
    void Start() override;
};

}  // namespace lib::tuvo::Tool::CombineMesh
