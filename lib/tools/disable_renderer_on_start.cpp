/*
 * Looks up a renderer on its own object at start and disables that component alone; the object
 * stays active, and without a renderer nothing happens.
 */
#include "lib/tools/disable_renderer_on_start.h"

#include "engine/core/component_registry.h"
#include "engine/render/renderer.h"

namespace lib::tuvo::Extension::Renderer {

void DisableRendererOnStart::Start() {
    if (auto* renderer = GetComponent<engine::Renderer>()) renderer->enabled(false);
}

}  // namespace lib::tuvo::Extension::Renderer

ENGINE_REGISTER_COMPONENT(lib::tuvo::Extension::Renderer::DisableRendererOnStart,
                          "lib.tuvo.Extension.Renderer.DisableRendererOnStart", "lib")
