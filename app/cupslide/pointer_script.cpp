/*
 * Reads a script into a map from frame to events and feeds one frame's events at a time into the
 * engine's input. Loading breaks drags, taps and key strokes down into single events spread over
 * several frames before play begins. Feeding leaves the map unchanged and finds screen positions
 * only then, from the control for taps and through the main camera for world points.
 */
#include "app/cupslide/pointer_script.h"

#include <fstream>
#include <sstream>

#include "app/cupslide/ui_controls.h"
#include "engine/camera/camera.h"
#include "engine/core/input.h"
#include "engine/core/log.h"

namespace cupslide {
namespace {

constexpr int kDragSteps = 10;
constexpr long long kMaxFrame = 100'000'000;

// A key as a script names it: a letter, a digit, Return, Space or Escape.
std::optional<engine::KeyCode> KeyNamed(const std::string& name) {
    using engine::KeyCode;
    // Relies on the key codes for digits and for letters each running in sequence: 'c' gives A +
    // 2, as 'C' does.
    if (name.size() == 1) {
        const char c = name[0];
        if (c >= '0' && c <= '9')
            return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (c - '0'));
        if (c >= 'A' && c <= 'Z')
            return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'A'));
        if (c >= 'a' && c <= 'z')
            return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'a'));
    }
    if (name == "Return") return KeyCode::Return;
    if (name == "Space") return KeyCode::Space;
    if (name == "Escape") return KeyCode::Escape;
    return std::nullopt;
}

}  // namespace

std::optional<PointerScript> PointerScript::Load(const std::string& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = file + ": cannot be read";
        return std::nullopt;
    }
    PointerScript script;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        long long frame = 0;
        std::string verb;
        // The failed read leaves words unusable, so a fresh stream decides whether the line holds
        // anything: text is an error, nothing but space is skipped.
        if (!(words >> frame)) {
            std::string rest;
            if (std::istringstream(line) >> rest) {
                error = file + ":" + std::to_string(number) + ": expected a frame number first";
                return std::nullopt;
            }
            continue;  // blank or comment only
        }
        // Puts the file and line number before the reason and gives the empty result, so a caller
        // can report and leave in one statement.
        const auto bad = [&](const std::string& why) {
            error = file + ":" + std::to_string(number) + ": " + why;
            return std::nullopt;
        };
        if (frame < 1 || frame > kMaxFrame)
            return bad("the frame must lie in 1.." + std::to_string(kMaxFrame));
        if (!(words >> verb))
            return bad("expected down, move, up, drag, tap or key after the frame");
        float x = 0, z = 0;
        if (verb == "tap") {
            std::string method;
            if (!(words >> method)) return bad("tap takes the call its control makes: Type.Method");
            script.AddTap(frame, method);
        } else if (verb == "key") {
            std::string name;
            const auto key = words >> name ? KeyNamed(name) : std::nullopt;
            if (!key) return bad("key takes a letter, a digit, Return, Space or Escape");
            script.events_[frame].push_back({Kind::KeyDown, 0, 0, {}, *key});
            // The release comes one frame later, so that a step runs between the press and the
            // release.
            script.events_[frame + 1].push_back({Kind::KeyUp, 0, 0, {}, *key});
        } else if (verb == "drag") {
            float x1 = 0, z1 = 0;
            if (!(words >> x >> z >> x1 >> z1)) return bad("drag takes four numbers: x0 z0 x1 z1");
            script.Add(frame, Kind::Down, x, z);
            // For "60 drag 2 0 0 0" the press is at x = 2, frame 61 moves to 1.8, frame 70 reaches
            // 0 and frame 71 releases there.
            for (int i = 1; i <= kDragSteps; ++i) {
                const float t = static_cast<float>(i) / kDragSteps;
                script.Add(frame + i, Kind::Move, x + (x1 - x) * t, z + (z1 - z) * t);
            }
            script.Add(frame + kDragSteps + 1, Kind::Up, x1, z1);
        } else {
            Kind kind;
            if (verb == "down")
                kind = Kind::Down;
            else if (verb == "move")
                kind = Kind::Move;
            else if (verb == "up")
                kind = Kind::Up;
            else
                return bad("unknown event \"" + verb + "\" (down, move, up, drag, tap or key)");
            if (!(words >> x >> z)) return bad(verb + " takes two numbers: x z");
            script.Add(frame, kind, x, z);
        }
        // Words left over fail the load, so a fifth number after drag is reported rather than
        // ignored.
        std::string extra;
        if (words >> extra) return bad("unexpected \"" + extra + "\" at the end of the line");
    }
    return script;
}

void PointerScript::Feed(long long frame) const {
    const auto it = events_.find(frame);
    if (it == events_.end()) return;
    const engine::Camera* camera = engine::Camera::main();
    // Events run in the order they were added, so two lines for the same frame act in file order.
    for (const Event& e : it->second) {
        if (e.kind == Kind::KeyDown || e.kind == Kind::KeyUp) {
            e.kind == Kind::KeyDown ? engine::Input::FeedKeyDown(e.key)
                                    : engine::Input::FeedKeyUp(e.key);
            continue;
        }
        if (e.kind == Kind::TapDown || e.kind == Kind::TapUp) {
            // The centre is looked up anew for press and release, so a control that has moved in
            // between is followed. Only the press reports a missing control, which keeps it to one
            // error line per tap.
            const auto at = ControlCentre(e.control);
            if (!at) {
                if (e.kind == Kind::TapDown)
                    engine::Debug::LogError("cupslide: frame " + std::to_string(frame) +
                                            ": no control shown calls " + e.control);
                continue;
            }
            e.kind == Kind::TapDown ? engine::Input::FeedPointerDown(at->x, at->y)
                                    : engine::Input::FeedPointerUp(at->x, at->y);
            continue;
        }
        // Keys and taps have continued above, so only events over world points need the camera.
        if (!camera) {
            engine::Debug::LogError("cupslide: no main camera to place scripted pointer events");
            return;
        }
        const engine::Vector3 p = camera->WorldToScreenPoint({e.x, 0.0f, e.z});
        switch (e.kind) {
            case Kind::Down:
                engine::Input::FeedPointerDown(p.x, p.y);
                break;
            case Kind::Move:
                engine::Input::FeedPointerMove(p.x, p.y);
                break;
            // Only Up can arrive here, the key and tap kinds having been dealt with earlier.
            default:
                engine::Input::FeedPointerUp(p.x, p.y);
                break;
        }
    }
}

}  // namespace cupslide
