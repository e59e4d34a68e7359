/*
 * Registers SkinnedMeshRenderer with the component registry under the name
 * "engine.SkinnedMeshRenderer".
 */
#include "engine/render/skinned_mesh_renderer.h"

#include "engine/core/component_registry.h"

ENGINE_REGISTER_COMPONENT(engine::SkinnedMeshRenderer, "engine.SkinnedMeshRenderer", "engine")
