#pragma once

#include "engine/render/renderer.h"

namespace engine {

// A renderer for still meshes (boards, cups, gates).
class MeshRenderer final : public Renderer {
    ENGINE_COMPONENT(MeshRenderer)
};

}  // namespace engine
