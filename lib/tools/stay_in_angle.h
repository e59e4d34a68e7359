#pragma once

#include "engine/core/component.h"
#include "engine/math/vector3.h"

namespace lib::tuvo::Tool {

// Holds its object's world rotation at `eulerAngle` (degrees), whatever its parent does.
class StayInAngle : public engine::Component {
    ENGINE_COMPONENT(StayInAngle)
  public:
    engine::Vector3 eulerAngle{};

    void Serialize(engine::Fields& f) override;

  protected:
    void Update() override;
};

}  // namespace lib::tuvo::Tool
