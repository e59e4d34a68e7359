#pragma once

#include "engine/core/component.h"
#include "engine/core/event_list.h"
#include "engine/ui/pointer_events.h"

namespace lib::tuvo::UI::Button {

// A control guarded against repeated taps: a tap within 0.5 s of the last accepted one on the
// same button is refused; an accepted tap raises onClick. Its object needs a raycast-target
// graphic for the pointer to find it.
class UIButton : public engine::Component, public engine::IPointerClickHandler {
    ENGINE_COMPONENT(UIButton)
  public:
    engine::EventList onClick;

    void OnPointerClick(const engine::PointerEventData& eventData) override;
    virtual void OnClick();

    void Serialize(engine::Fields& f) override;
};

}  // namespace lib::tuvo::UI::Button
