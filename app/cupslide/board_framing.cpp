#include "app/cupslide/board_framing.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

#include "engine/camera/camera.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/math/bounds.h"
#include "engine/math/rect.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"

namespace cupslide {
namespace {

// The part of the screen the board may take, as fractions of the view; the top stops below the
// heading when the scene has one.
constexpr float kSide = 0.05f, kBottom = 0.05f, kTop = 0.05f;

// The lowest pixel row the heading takes, or none.
std::optional<float> HeadingBottom() {
    const engine::GameObject* heading = engine::Engine::scene().Find("Canvas/Heading");
    if (!heading || !heading->activeInHierarchy()) return std::nullopt;
    const auto* rect = heading->GetComponent<engine::RectTransform>();
    const auto onScreen = rect ? rect->ScreenRect() : std::nullopt;
    if (!onScreen) return std::nullopt;
    return onScreen->y;
}

std::array<engine::Vector3, 8> Corners(const engine::Bounds& b) {
    std::array<engine::Vector3, 8> out;
    for (int i = 0; i < 8; ++i) {
        const engine::Vector3 e = b.extents;
        out[i] = b.center +
                 engine::Vector3((i & 1) ? e.x : -e.x, (i & 2) ? e.y : -e.y, (i & 4) ? e.z : -e.z);
    }
    return out;
}

// The screen box around the corners as the camera now sees them.
engine::Rect Projected(const engine::Camera& camera, const std::array<engine::Vector3, 8>& pts) {
    float x0 = std::numeric_limits<float>::max(), y0 = x0;
    float x1 = -x0, y1 = -x0;
    for (const engine::Vector3& p : pts) {
        const engine::Vector3 s = camera.WorldToScreenPoint(p);
        x0 = std::min(x0, s.x), x1 = std::max(x1, s.x);
        y0 = std::min(y0, s.y), y1 = std::max(y1, s.y);
    }
    return engine::Rect::MinMaxRect(x0, y0, x1, y1);
}

}  // namespace

void FrameBoard(engine::Camera& camera, const engine::GameObject& level) {
    bool any = false;
    engine::Bounds box;
    for (const engine::Renderer* r : level.GetComponentsInChildren<engine::Renderer>()) {
        if (!r->enabled() || !r->mesh()) continue;
        const engine::Bounds b = r->bounds();
        if (!any) {
            box = b;
            any = true;
        } else {
            box.Encapsulate(b.min());
            box.Encapsulate(b.max());
        }
    }
    if (!any) return;

    const auto corners = Corners(box);
    const engine::Rect view = camera.pixelRect();
    float top = view.yMax() - view.height * kTop;
    if (const auto heading = HeadingBottom()) top = std::min(top, *heading - view.height * kTop);
    const float bottom = view.y + view.height * kBottom;
    if (top - bottom < view.height * 0.25f) top = bottom + view.height * 0.25f;
    const engine::Rect region = engine::Rect::MinMaxRect(view.x + view.width * kSide, bottom,
                                                         view.xMax() - view.width * kSide, top);
    engine::Transform* t = camera.transform();
    const engine::Vector3 forward = t->forward();

    // The nearest distance at which the board fits the region, found by halving.
    const auto fit = [&](engine::Vector3 aim) {
        float nearD = camera.nearClipPlane() + box.extents.magnitude(), farD = 500.0f;
        for (int i = 0; i < 40; ++i) {
            const float d = (nearD + farD) * 0.5f;
            t->position(aim - forward * d);
            const engine::Rect p = Projected(camera, corners);
            (p.width <= region.width && p.height <= region.height ? farD : nearD) = d;
        }
        t->position(aim - forward * farD);
    };
    // Then the camera slides sideways until the board sits in the region's middle; a slide
    // changes the fit a little, so both are repeated.
    engine::Vector3 aim = box.center;
    for (int pass = 0; pass < 3; ++pass) {
        fit(aim);
        const engine::Rect p = Projected(camera, corners);
        const float depth = camera.WorldToScreenPoint(box.center).z;
        const engine::Vector3 seen = camera.ScreenToWorldPoint({p.center().x, p.center().y, depth});
        const engine::Vector3 wanted =
            camera.ScreenToWorldPoint({region.center().x, region.center().y, depth});
        aim = aim + (seen - wanted);
    }
    fit(aim);
}

}  // namespace cupslide
