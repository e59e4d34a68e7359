#pragma once

#include "engine/core/component.h"
#include "engine/tween/fadeable.h"

namespace engine {

class GameObject;

// An opacity for a whole part of a user interface: every graphic on this object and below it
// is drawn with its own alpha times the alphas of the groups above it. A screen fades in and
// out through the group on its content.
class CanvasGroup final : public Component, public IFadeable {
    ENGINE_COMPONENT(CanvasGroup)
  public:
    // In [0, 1]; values outside are clamped.
    float alpha() const override { return alpha_; }
    void alpha(float value) override;

    // The product of the alphas of the enabled groups on `object` and its ancestors.
    static float GroupAlpha(const GameObject* object);

    void Serialize(Fields& f) override;

  private:
    float alpha_ = 1.0f;
};

}  // namespace engine
