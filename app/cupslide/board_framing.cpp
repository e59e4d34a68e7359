#include "app/cupslide/board_framing.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

#include "engine/camera/camera.h"
#include "engine/camera/screen.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/math/bounds.h"
#include "engine/math/rect.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/blocks/part_select.h"
#include "game/board/quad_map.h"
#include "game/customers/spawn_people.h"
#include "game/customers/stick_simple.h"
#include "game/ui/ui_game_play.h"

namespace cupslide {
namespace {

// The part of the screen the board may take, as fractions of the view.
constexpr float kSide = 0.04f, kBottom = 0.04f, kTop = 0.02f;
// A cup leaving through a gate jumps 1.5 out from its cell and 0.5 up, and its holder slides in
// around it: this much room is kept in view around that point.
constexpr float kCupRoom = 0.8f;

engine::Vector3 WayOut(TypeDirQuad side) {
    switch (side) {
        case TypeDirQuad::Top:
            return {0.0f, 0.5f, 1.5f};
        case TypeDirQuad::Bottom:
            return {0.0f, 0.5f, -1.5f};
        case TypeDirQuad::Left:
            return {-1.5f, 0.5f, 0.0f};
        default:
            return {1.5f, 0.5f, 0.0f};
    }
}
// Beyond the board's far side (+z, the top of the screen), for the customers' counter of a
// level that has none yet.
constexpr float kCounterRoom = 3.0f;
// The height kept in view over the head of the customers' line.
constexpr float kFigureHeight = 2.0f;
// The band at the screen's top where a screen's top bar lies, as a part of the screen's height.
constexpr float kBarBand = 0.3f;

// The lowest pixel row taken by the in-game screen's images (shown or not, where the layout
// puts them when no tween moves them) that lie wholly in the band at the top of the screen
// (its top bar), or none.
std::optional<float> TopBarBottom(const engine::Rect& view) {
    std::optional<float> bottom;
    const engine::Vector2 screen(view.width, view.height);
    for (engine::GameObject* root : engine::Engine::scene().GetRootGameObjects())
        for (const auto* inGame : root->GetComponentsInChildren<UI::Panel::UiGamePlay>(true))
            for (const engine::Image* image :
                 inGame->GetComponentsInChildren<engine::Image>(true)) {
                const auto* rect = image->GetComponent<engine::RectTransform>();
                const auto onScreen = rect ? rect->LayoutRect(screen) : std::nullopt;
                if (!onScreen || onScreen->y < view.height * (1.0f - kBarBand) ||
                    onScreen->y >= view.height)
                    continue;
                bottom = std::min(bottom.value_or(onScreen->y), onScreen->y);
            }
    return bottom;
}

void Encapsulate(std::optional<engine::Bounds>& box, const engine::Bounds& b) {
    if (!box) {
        box = b;
        return;
    }
    box->Encapsulate(b.min());
    box->Encapsulate(b.max());
}

// What must stay in view: the board (everything drawn under the level when it has none) with
// room beyond its open gates for the cups on their way out, and the customers' counter with the
// head of their line (or, in a level without customers, room where the counter would stand).
std::optional<engine::Bounds> FramedBox(const engine::GameObject& level) {
    const engine::GameObject* board = &level;
    if (const auto* select = level.GetComponentInChildren<PartSelect>())
        board = select->gameObject();
    std::optional<engine::Bounds> box;
    for (const engine::Renderer* r : board->GetComponentsInChildren<engine::Renderer>())
        if (r->enabled() && r->mesh()) Encapsulate(box, r->bounds());
    if (!box) return std::nullopt;
    // Where a cup leaving through each open gate jumps to, and its holder with it.
    for (QuadMap* cell : board->GetComponentsInChildren<QuadMap>())
        for (const GateOut& gate : cell->ItemInfo().lGateOut) {
            GateOut open;
            if (!cell->GetDirOut(open, gate.idType)) continue;
            const engine::Vector3 out = cell->transform()->position() + WayOut(open.Type);
            Encapsulate(box, engine::Bounds(out, engine::Vector3(kCupRoom, kCupRoom, kCupRoom)));
        }
    const SpawnPeople* customers = level.GetComponentInChildren<SpawnPeople>();
    if (!customers) {
        box->Encapsulate(box->max() + engine::Vector3(0.0f, 0.0f, kCounterRoom));
        return box;
    }
    for (const engine::Renderer* r : customers->GetComponentsInChildren<engine::Renderer>())
        if (r->enabled() && r->mesh() && !r->GetComponentInParent<StickSimple>())
            Encapsulate(box, r->bounds());
    if (!customers->lPosSet().empty()) {
        const engine::Vector3 head = customers->lPosSet().front();
        Encapsulate(box, engine::Bounds(head + engine::Vector3(0.0f, kFigureHeight * 0.5f, 0.0f),
                                        engine::Vector3(1.0f, kFigureHeight, 1.0f)));
    }
    return box;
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
    const auto box = FramedBox(level);
    if (!box) return;
    const auto corners = Corners(*box);
    const engine::Rect view = camera.pixelRect();
    float top = view.yMax() - view.height * kTop;
    if (const auto bar = TopBarBottom(view)) top = std::min(top, *bar - view.height * kTop);
    const float bottom = view.y + view.height * kBottom;
    if (top - bottom < view.height * 0.25f) top = bottom + view.height * 0.25f;
    const engine::Rect region = engine::Rect::MinMaxRect(view.x + view.width * kSide, bottom,
                                                         view.xMax() - view.width * kSide, top);
    engine::Transform* t = camera.transform();
    const engine::Vector3 forward = t->forward();

    // The nearest distance at which the box fits the region, found by halving.
    const auto fit = [&](engine::Vector3 aim) {
        float nearD = camera.nearClipPlane() + box->extents.magnitude(), farD = 500.0f;
        for (int i = 0; i < 40; ++i) {
            const float d = (nearD + farD) * 0.5f;
            t->position(aim - forward * d);
            const engine::Rect p = Projected(camera, corners);
            (p.width <= region.width && p.height <= region.height ? farD : nearD) = d;
        }
        t->position(aim - forward * farD);
    };
    // Then the camera slides sideways until the box sits in the region's middle; a slide
    // changes the fit a little, so both are repeated.
    engine::Vector3 aim = box->center;
    for (int pass = 0; pass < 3; ++pass) {
        fit(aim);
        const engine::Rect p = Projected(camera, corners);
        const float depth = camera.WorldToScreenPoint(box->center).z;
        const engine::Vector3 seen = camera.ScreenToWorldPoint({p.center().x, p.center().y, depth});
        const engine::Vector3 wanted =
            camera.ScreenToWorldPoint({region.center().x, region.center().y, depth});
        aim = aim + (seen - wanted);
    }
    fit(aim);
}

void BoardFraming::Follow(const engine::GameObject* level) {
    const int id = level ? level->GetInstanceID() : 0;
    const int w = engine::Screen::width(), h = engine::Screen::height();
    if (id == levelId_ && w == width_ && h == height_) return;
    levelId_ = id;
    width_ = w;
    height_ = h;
    engine::Camera* camera = engine::Camera::main();
    if (camera && level) FrameBoard(*camera, *level);
}

}  // namespace cupslide
