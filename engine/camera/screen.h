#pragma once

namespace engine {

// The size in pixels of what the game draws into: the window, or the headless frame. The
// program sets it when the window opens or is resized; cameras read it for their viewport.
class Screen {
  public:
    static int width() { return width_; }
    static int height() { return height_; }
    // Sizes below one pixel are taken as one pixel, so no viewport is ever empty.
    static void SetResolution(int width, int height);
    // Dots per inch of the display; 0 while the program has not said (unknown).
    static float dpi() { return dpi_; }
    static void SetDpi(float dotsPerInch) { dpi_ = dotsPerInch > 0.0f ? dotsPerInch : 0.0f; }

  private:
    // A phone held upright until the program says otherwise.
    static inline int width_ = 1080;
    static inline int height_ = 1920;
    static inline float dpi_ = 0.0f;
};

}  // namespace engine
