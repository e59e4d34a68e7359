/*
 * Finds the graphic under the pointer and sends press, release and click events to the nearest
 * ancestor that handles them. Press remembers two targets, one for the release event and one for a
 * possible click, and Release uses them up. The two can be different objects, since each handler
 * kind is looked up separately from the graphic that was hit. Targets are held as Refs between
 * frames.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/component_registry.h"
#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// The canvases that are roots of a user interface, in drawing order (lowest first).
std::vector<Canvas*> RootCanvases() {
    std::vector<Canvas*> roots;
    for (GameObject* root : Engine::scene().GetRootGameObjects())
        for (Canvas* canvas : root->GetComponentsInChildren<Canvas>()) {
            const Transform* parent = canvas->transform()->parent();
            // A canvas whose parent has a RectTransform is part of another interface and is left
            // out as a root.
            if (canvas->enabled() && (!parent || !parent->GetComponent<RectTransform>()))
                roots.push_back(canvas);
        }
    // The stable sort keeps scene order among canvases with equal sortingOrder.
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    return roots;
}

// The object nearest `from` (itself first, then its ancestors) with an enabled handler of
// kind H.
template <class H>
GameObject* HandlerObject(GameObject* from) {
    // The walk starts at `from` itself and gives null when `from` is null or no ancestor
    // qualifies. Disabled handlers are passed over, so an ancestor can take the event instead.
    for (Transform* t = from ? from->transform() : nullptr; t; t = t->parent())
        for (const auto& c : t->gameObject()->components())
            if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return t->gameObject();
    return nullptr;
}

// Calls `call` on every enabled handler of kind H of `target`.
template <class H, class F>
void Send(GameObject* target, F&& call) {
    if (!target) return;
    // The handlers are gathered before the first call, so a handler that adds or removes
    // components does not disturb the loop over the target's list.
    std::vector<Ref<Component>> handlers;
    for (const auto& c : target->components())
        if (dynamic_cast<H*>(c.get())) handlers.emplace_back(c.get());
    // A handler may destroy or disable the others: each is checked just before its call.
    for (const Ref<Component>& h : handlers)
        if (h && h->isActiveAndEnabled()) call(*dynamic_cast<H*>(h.get()));
}

}  // namespace

Graphic* EventSystem::Raycast(Vector2 screenPoint) {
    const auto canvases = RootCanvases();
    // Both loops run backwards, from the last drawn to the first, so the first rectangle that
    // holds the point is the topmost.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        const auto graphics = (*canvas)->GetComponentsInChildren<Graphic>();
        for (auto g = graphics.rbegin(); g != graphics.rend(); ++g) {
            // A skipped graphic does not block the pointer; the search goes on to what lies
            // beneath it.
            if (!(*g)->raycastTarget || !(*g)->enabled()) continue;
            const RectTransform* rt = (*g)->GetComponent<RectTransform>();
            if (!rt) continue;
            const auto rect = rt->ScreenRect();
            if (rect && rect->Contains(screenPoint)) return *g;
        }
    }
    return nullptr;
}

void EventSystem::Update() {
    const Vector2 at = Input::mousePosition().xy();
    // Press comes before release, so a tap that begins and ends within one frame still produces a
    // click.
    if (Input::GetMouseButtonDown(0)) Press(at);
    if (Input::GetMouseButtonUp(0)) Release(at);
}

// Forgets a press in progress, so a release after the component is enabled again sends neither an
// up event nor a click.
void EventSystem::OnDisable() {
    downTarget_.reset();
    clickTarget_.reset();
}

void EventSystem::Press(Vector2 at) {
    pressPosition_ = at;
    Graphic* hit = Raycast(at);
    GameObject* hitObject = hit ? hit->gameObject() : nullptr;
    GameObject* down = HandlerObject<IPointerDownHandler>(hitObject);
    // Both targets are stored before any handler runs. If a handler disables this component,
    // OnDisable clears them and nothing here sets them again.
    downTarget_ = down;
    clickTarget_ = HandlerObject<IPointerClickHandler>(hitObject);
    const PointerEventData event{at, at, 0, down};
    Send<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(event); });
}

void EventSystem::Release(Vector2 at) {
    // The targets are copied and cleared first, so each press is used by one release at most,
    // whatever the handlers do.
    GameObject* down = downTarget_.get();
    GameObject* pressed = clickTarget_.get();
    downTarget_.reset();
    clickTarget_.reset();
    Send<IPointerUpHandler>(down, [&](IPointerUpHandler& h) {
        h.OnPointerUp(PointerEventData{at, pressPosition_, 0, down});
    });
    if (!pressed) return;
    // The raycast comes after the up handlers, so changes they made to the interface count.
    // Handler objects are compared, not graphics: pressing a button's label and releasing on its
    // background is still a click.
    Graphic* hit = Raycast(at);
    if (HandlerObject<IPointerClickHandler>(hit ? hit->gameObject() : nullptr) != pressed) return;
    const PointerEventData event{at, pressPosition_, 0, pressed};
    Send<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(event); });
}

}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::EventSystem, "engine.EventSystem", "engine")
