/*
 * Turns raw pointer and key events into per-frame state. The Feed methods only queue; BeginFrame
 * replays the queue in order into the button and key tables, and the getters read those tables, so
 * answers stay the same until the next BeginFrame or Reset.
 */
#include "engine/core/input.h"

#include <array>
#include <vector>

namespace engine {
namespace {
bool ValidButton(int b) { return b >= 0 && b < Input::kButtons; }

enum class EventKind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp };
struct Event {
    EventKind kind;
    float x, y;
    int code;
};
// `held` lasts across frames, while `down` and `up` mark changes and are cleared at each
// BeginFrame.
struct Buttons {
    bool held = false, down = false, up = false;
};
constexpr int kKeys = static_cast<int>(KeyCode::Count);

std::vector<Event> pending_;
std::array<Buttons, Input::kButtons> buttons_{};
std::array<Buttons, kKeys> keys_{};
Vector3 position_{};
}  // namespace

bool Input::GetMouseButtonDown(int b) { return ValidButton(b) && buttons_[b].down; }
bool Input::GetMouseButton(int b) { return ValidButton(b) && buttons_[b].held; }
bool Input::GetMouseButtonUp(int b) { return ValidButton(b) && buttons_[b].up; }
Vector3 Input::mousePosition() { return position_; }
namespace {
// KeyCode::None and values outside the table get a shared entry that is never pressed, so the key
// getters need no range check of their own.
const Buttons& Key(KeyCode k) {
    static const Buttons none;
    int i = static_cast<int>(k);
    return i > 0 && i < kKeys ? keys_[i] : none;
}
}  // namespace
bool Input::GetKeyDown(KeyCode k) { return Key(k).down; }
bool Input::GetKey(KeyCode k) { return Key(k).held; }
bool Input::GetKeyUp(KeyCode k) { return Key(k).up; }

// Any button number is accepted here; BeginFrame does the range check.
void Input::FeedPointerDown(float x, float y, int button) {
    pending_.push_back({EventKind::PointerDown, x, y, button});
}
void Input::FeedPointerMove(float x, float y) { pending_.push_back({EventKind::PointerMove, x, y, 0}); }
void Input::FeedPointerUp(float x, float y, int button) {
    pending_.push_back({EventKind::PointerUp, x, y, button});
}
void Input::FeedKeyDown(KeyCode key) { pending_.push_back({EventKind::KeyDown, 0, 0, static_cast<int>(key)}); }
void Input::FeedKeyUp(KeyCode key) { pending_.push_back({EventKind::KeyUp, 0, 0, static_cast<int>(key)}); }

void Input::BeginFrame() {
    for (auto& b : buttons_) b.down = b.up = false;
    for (auto& k : keys_) k.down = k.up = false;
    for (const Event& e : pending_) {
        switch (e.kind) {
            case EventKind::PointerDown:
            case EventKind::PointerUp:
            case EventKind::PointerMove:
                // Set ahead of the range check below, so an event with an unknown button still
                // moves the pointer.
                position_ = Vector3(e.x, e.y, 0);
                break;
            default:
                break;
        }
        const bool isKey = e.kind == EventKind::KeyDown || e.kind == EventKind::KeyUp;
        if (isKey && (e.code <= 0 || e.code >= kKeys)) continue;
        if (!isKey && e.kind != EventKind::PointerMove && !ValidButton(e.code)) continue;
        switch (e.kind) {
            case EventKind::PointerDown:
                // Only a change from released to held counts as a press, so repeated down events
                // for a held button raise nothing new. A press and release queued together give
                // down and up both true with held false.
                if (!buttons_[e.code].held) buttons_[e.code].down = true;
                buttons_[e.code].held = true;
                break;
            case EventKind::PointerUp:
                // A release without a matching press leaves `up` false.
                if (buttons_[e.code].held) buttons_[e.code].up = true;
                buttons_[e.code].held = false;
                break;
            case EventKind::KeyDown:
                if (!keys_[e.code].held) keys_[e.code].down = true;
                keys_[e.code].held = true;
                break;
            case EventKind::KeyUp:
                if (keys_[e.code].held) keys_[e.code].up = true;
                keys_[e.code].held = false;
                break;
            case EventKind::PointerMove:
                break;
        }
    }
    pending_.clear();
}

// Held buttons and keys are dropped without reporting an `up`, and events still queued are lost.
void Input::Reset() {
    pending_.clear();
    buttons_ = {};
    keys_ = {};
    position_ = {};
}

}  // namespace engine
