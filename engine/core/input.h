#pragma once

#include <array>
#include <vector>

#include "engine/math/vector3.h"

namespace engine {

enum class KeyCode {
    None,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Space, Return, Escape, Backspace, Tab,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};

// Pointer and key state for the current frame. The app (or a test) feeds raw events between
// frames; Engine::Step latches them at the start of the frame, so "went down this frame" holds for
// exactly one frame even when a press and release both happen between two frames.
class Input {
public:
    static constexpr int kButtons = 3;

    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    // Pointer position in pixels, origin at the bottom left of the screen, z = 0.
    static Vector3 mousePosition();
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    // Raw events from the app or a test. Positions are pixels, origin bottom left.
    static void FeedPointerDown(float x, float y, int button = 0);
    static void FeedPointerMove(float x, float y);
    static void FeedPointerUp(float x, float y, int button = 0);
    static void FeedKeyDown(KeyCode key);
    static void FeedKeyUp(KeyCode key);

private:
    friend class Engine;
    static void BeginFrame();
    static void Reset();

};

}  // namespace engine
