#pragma once

namespace cupslide {

// A rectangle of the window in pixels, from the bottom left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

}  // namespace cupslide
