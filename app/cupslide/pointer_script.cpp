#include "app/cupslide/pointer_script.h"

#include <fstream>
#include <sstream>

#include "engine/camera/camera.h"
#include "engine/core/input.h"
#include "engine/core/log.h"

namespace cupslide {
namespace {

constexpr int kDragSteps = 10;
constexpr long long kMaxFrame = 100'000'000;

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
        if (!(words >> frame)) {
            std::string rest;
            if (std::istringstream(line) >> rest) {
                error = file + ":" + std::to_string(number) + ": expected a frame number first";
                return std::nullopt;
            }
            continue;  // blank or comment only
        }
        const auto bad = [&](const std::string& why) {
            error = file + ":" + std::to_string(number) + ": " + why;
            return std::nullopt;
        };
        if (frame < 1 || frame > kMaxFrame)
            return bad("the frame must lie in 1.." + std::to_string(kMaxFrame));
        if (!(words >> verb)) return bad("expected down, move, up or drag after the frame");
        float x = 0, z = 0;
        if (verb == "drag") {
            float x1 = 0, z1 = 0;
            if (!(words >> x >> z >> x1 >> z1)) return bad("drag takes four numbers: x0 z0 x1 z1");
            script.Add(frame, Kind::Down, x, z);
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
                return bad("unknown event \"" + verb + "\" (down, move, up or drag)");
            if (!(words >> x >> z)) return bad(verb + " takes two numbers: x z");
            script.Add(frame, kind, x, z);
        }
        std::string extra;
        if (words >> extra) return bad("unexpected \"" + extra + "\" at the end of the line");
    }
    return script;
}

void PointerScript::Feed(long long frame) const {
    const auto it = events_.find(frame);
    if (it == events_.end()) return;
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        engine::Debug::LogError("cupslide: no main camera to place scripted pointer events");
        return;
    }
    for (const Event& e : it->second) {
        const engine::Vector3 p = camera->WorldToScreenPoint({e.x, 0.0f, e.z});
        switch (e.kind) {
            case Kind::Down:
                engine::Input::FeedPointerDown(p.x, p.y);
                break;
            case Kind::Move:
                engine::Input::FeedPointerMove(p.x, p.y);
                break;
            case Kind::Up:
                engine::Input::FeedPointerUp(p.x, p.y);
                break;
        }
    }
}

}  // namespace cupslide
