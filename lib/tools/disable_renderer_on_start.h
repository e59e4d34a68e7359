#pragma once

#include "engine/core/component.h"

namespace lib::tuvo::Extension::Renderer {

// Switches off its object's renderer, if it has one, before the first frame.
class DisableRendererOnStart : public engine::Component {
    ENGINE_COMPONENT(DisableRendererOnStart)

  protected:
    void Start() override;
};

}  // namespace lib::tuvo::Extension::Renderer
