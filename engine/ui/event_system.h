#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/ui/pointer_events.h"

namespace engine {

class Graphic;

// Turns the primary pointer's presses and releases into UI events, once per frame in its
// Update: a press goes to the topmost raycast target under the pointer (OnPointerDown), a
// release back to the object that took the press (OnPointerUp), and a release over the same
// object that took the press is a click (OnPointerClick). A scene with a user interface holds
// one of these.
class EventSystem final : public Component {
    ENGINE_COMPONENT(EventSystem)
  public:
    // The topmost active, enabled raycast-target graphic whose screen rectangle holds
    // `screenPoint`: canvases by sorting order (then scene order), and within a canvas later
    // objects in hierarchy order over earlier ones (children over their parents). Null when
    // no graphic is there.
    static Graphic* Raycast(Vector2 screenPoint);

  protected:
    void Update() override;
    void OnDisable() override;

  private:
    void Press(Vector2 at);
    void Release(Vector2 at);

    Ref<GameObject> downTarget_;   // took OnPointerDown
    Ref<GameObject> clickTarget_;  // would take the click
    Vector2 pressPosition_{};
};

}  // namespace engine
