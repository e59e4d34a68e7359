#pragma once

#include "engine/core/component.h"
#include "engine/core/event_list.h"
#include "engine/ui/pointer_events.h"

namespace engine {

// A control that raises `onClick` when tapped: pressed and released over its object (or a
// child graphic of it) with nothing covering it. The object needs a raycast-target graphic
// (usually an Image) for the pointer to find it.
class Button final : public Component, public IPointerClickHandler {
    ENGINE_COMPONENT(Button)
  public:
    bool interactable = true;
    EventList onClick;

    void OnPointerClick(const PointerEventData& event) override;

    void Serialize(Fields& f) override;
};

}  // namespace engine
