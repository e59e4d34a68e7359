#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/math/rect.h"

namespace lib::tuvo {

// Text drawn straight onto the screen over everything else, as the frame-rate displays ask
// the program to: a rectangle in pixels from the top-left corner, an optional empty box
// behind the text, and the text in its size and colour at the rectangle's top left.
struct OverlayLabel {
    engine::Rect rect;
    bool box = false;
    int fontSize = 0;
    engine::Color color = engine::Color::white();
    std::string text;
};

}  // namespace lib::tuvo
