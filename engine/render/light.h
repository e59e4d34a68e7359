#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/math/color.h"

namespace engine {

enum class LightType {
    Directional = 0,  // parallel rays along the object's forward axis (the sun)
    Point = 1,        // from the object's position in every direction, fading out at `range`
};

// A light of the scene; the app lights the renderers with every enabled one.
class Light final : public Component {
    ENGINE_COMPONENT(Light)
  public:
    LightType type = LightType::Directional;
    Color color = Color::white();
    float intensity = 1.0f;
    float range = 10.0f;  // point lights only, in world units

    void Serialize(Fields& f) override;

    // Every enabled light on an active object, in the order they were switched on.
    static const std::vector<Light*>& enabledLights();
    ~Light() override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
