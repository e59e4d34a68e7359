#pragma once

namespace engine {

// Anything with an opacity that fade tweens can drive (UI images and text labels). The
// implementer is a scene object (a component), so a fade dies with it.
class IFadeable {
  public:
    virtual ~IFadeable() = default;
    // Opacity in [0, 1].
    virtual float alpha() const = 0;
    virtual void alpha(float value) = 0;
};

}  // namespace engine
