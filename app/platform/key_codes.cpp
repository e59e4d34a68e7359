/*
 * Translates SDL key symbols to engine keys, by arithmetic for digits, letters and function keys
 * and by a switch for the rest.
 */
#include "app/platform/key_codes.h"

namespace cupslide {

engine::KeyCode ToKeyCode(SDL_Keycode key) {
    using engine::KeyCode;
    // Relies on the engine's codes following one another in SDL's order within each range: SDLK_c
    // is 2 steps past SDLK_a, so it becomes A plus 2. Reordering the engine's enum would break
    // this without a compile error.
    auto offset = [](KeyCode first, int steps) {
        return static_cast<KeyCode>(static_cast<int>(first) + steps);
    };
    if (key >= SDLK_0 && key <= SDLK_9) return offset(KeyCode::Alpha0, key - SDLK_0);
    if (key >= SDLK_a && key <= SDLK_z) return offset(KeyCode::A, key - SDLK_a);
    if (key >= SDLK_F1 && key <= SDLK_F12) return offset(KeyCode::F1, key - SDLK_F1);
    switch (key) {
        case SDLK_SPACE:
            return KeyCode::Space;
        // Both Enter keys give one code, so the engine cannot tell them apart.
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        default:
            return KeyCode::None;
    }
}

}  // namespace cupslide
