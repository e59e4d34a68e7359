/*
 * Sets the shared size that Camera::pixelRect scales its viewport by.
 */
#include "engine/camera/screen.h"

#include <algorithm>

namespace engine {

void Screen::SetResolution(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
}

}  // namespace engine
