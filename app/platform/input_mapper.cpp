/*
 * Rescales SDL's mouse and touch positions and passes them, along with key presses, to the
 * engine's static input functions. Resize has to run before touches mean anything, because finger
 * fractions are multiplied by the drawable size it stores, which starts at 1 by 1. The only state
 * carried from one event to the next is the finger being followed, and it decides which touch
 * events get through. Feed's result tells whether the event was of an input kind, not whether the
 * engine was given anything.
 */
#include "app/platform/input_mapper.h"

#include "app/platform/key_codes.h"
#include "engine/core/input.h"

namespace cupslide {
namespace {

// SDL's left, middle and right buttons as the engine's 0, 2 and 1.
int Button(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

}  // namespace

void InputMapper::Resize(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight) {
    // An 800-point window over a 1600-pixel drawable gives 2, so point 100 lands on pixel 200. A
    // window of size zero keeps the scale at 1 instead of dividing by zero.
    scaleX_ = windowWidth > 0 ? static_cast<float>(drawableWidth) / windowWidth : 1.0f;
    scaleY_ = windowHeight > 0 ? static_cast<float>(drawableHeight) / windowHeight : 1.0f;
    drawableWidth_ = static_cast<float>(drawableWidth);
    drawableHeight_ = static_cast<float>(drawableHeight);
}

bool InputMapper::Feed(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return true;
            const int b = Button(e.button.button);
            // Other buttons, such as side buttons, count as handled but do not reach the engine.
            if (b < 0) return true;
            const float x = X(static_cast<float>(e.button.x)),
                        y = Y(static_cast<float>(e.button.y));
            if (e.type == SDL_MOUSEBUTTONDOWN)
                engine::Input::FeedPointerDown(x, y, b);
            else
                engine::Input::FeedPointerUp(x, y, b);
            return true;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
            engine::Input::FeedPointerMove(X(static_cast<float>(e.motion.x)),
                                           Y(static_cast<float>(e.motion.y)));
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions are fractions of the window.
            const float x = e.tfinger.x * drawableWidth_;
            // SDL measures a finger's y from the top, hence the flip: 0.25 in a drawable 1000
            // pixels high becomes 750.
            const float y = (1.0f - e.tfinger.y) * drawableHeight_;
            if (e.type == SDL_FINGERDOWN) {
                if (finger_) return true;
                finger_ = e.tfinger.fingerId;
                engine::Input::FeedPointerDown(x, y, 0);
            } else if (finger_ && *finger_ == e.tfinger.fingerId) {
                if (e.type == SDL_FINGERMOTION) {
                    engine::Input::FeedPointerMove(x, y);
                } else {
                    engine::Input::FeedPointerUp(x, y, 0);
                    // A finger already resting on the screen does not take over here; following
                    // starts again only with a new down event.
                    finger_.reset();
                }
            }
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // SDL repeats the down event while a key is held; dropping repeats gives the engine
            // one down per press.
            if (e.key.repeat) return true;
            const engine::KeyCode key = ToKeyCode(e.key.keysym.sym);
            if (key == engine::KeyCode::None) return true;
            if (e.type == SDL_KEYDOWN)
                engine::Input::FeedKeyDown(key);
            else
                engine::Input::FeedKeyUp(key);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace cupslide
