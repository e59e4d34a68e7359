#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace lib::tuvo::UI::Tool {

// Notes in a scene which component another belongs with, for whoever reads the scene; it has no
// behaviour of its own.
class FamilyComponent : public engine::Component {
    ENGINE_COMPONENT(FamilyComponent)
  public:
    engine::Ref<engine::Component> sourceComponent;
    bool isLinking = false;
    std::string componentTag;
    engine::Ref<engine::Component> linkComponent;

    void Serialize(engine::Fields& f) override;
};

}  // namespace lib::tuvo::UI::Tool
