#pragma once

#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text_anchor.h"

namespace engine {

// A text label drawn in its RectTransform in `color`. `font` names a font of the resource
// folder's "Fonts" (empty: the game's default font); `fontSize` is in canvas units.
class Text final : public Graphic {
    ENGINE_COMPONENT(Text)
  public:
    std::string text;
    std::string font;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;

    void Serialize(Fields& f) override;
};

}  // namespace engine
