#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace engine {

enum class ImageType {
    Simple = 0,  // the sprite stretched over the rectangle
    Filled = 1,  // only `fillAmount` of it, as `fillMethod` says
};

enum class FillMethod {
    Horizontal = 0,  // from the left edge
    Vertical = 1,    // from the bottom edge
    Radial360 = 2,   // clockwise from the top
};

// A coloured rectangle, optionally showing a sprite (by name: a picture of the resource
// folder's "Sprites"), tinted by `color`. Without a sprite it is a plain colour block.
class Image final : public Graphic {
    ENGINE_COMPONENT(Image)
  public:
    std::string sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;

    // In [0, 1]; values outside are clamped.
    float fillAmount() const;
    void fillAmount(float amount);

    void Serialize(Fields& f) override;

  private:
    float fillAmount_ = 1.0f;
};

}  // namespace engine
