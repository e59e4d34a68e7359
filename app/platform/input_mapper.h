#pragma once

#include <SDL2/SDL.h>

#include <optional>

namespace cupslide {

// Turns SDL's mouse, touch and key events into the engine's raw input: positions in drawable
// pixels with the origin at the bottom left. The first finger down acts as the left mouse
// button (further fingers are ignored until it lifts); the mouse events SDL makes up from
// touches are dropped so a tap counts once.
class InputMapper {
  public:
    // Window size in points and drawable size in pixels, for the mapping.
    void Resize(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);
    // False for events that are not input.
    bool Feed(const SDL_Event& event);

  private:
    float X(float points) const { return points * scaleX_; }
    float Y(float points) const { return drawableHeight_ - points * scaleY_; }

    float scaleX_ = 1, scaleY_ = 1;
    float drawableWidth_ = 1, drawableHeight_ = 1;
    std::optional<SDL_FingerID> finger_;
};

}  // namespace cupslide
