/*
 * Registers MeshRenderer with the component registry under the name "engine.MeshRenderer"; its
 * behaviour comes from Renderer.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/component_registry.h"

ENGINE_REGISTER_COMPONENT(engine::MeshRenderer, "engine.MeshRenderer", "engine")
