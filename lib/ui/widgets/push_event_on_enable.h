#pragma once

#include "engine/core/component.h"
#include "engine/core/event_list.h"

namespace lib::tuvo::UI::BaseUI {

// Raises onEnable every time its object becomes active (and the component enabled).
class PushEventOnEnable : public engine::Component {
    ENGINE_COMPONENT(PushEventOnEnable)
  public:
    engine::EventList onEnable;

    void Serialize(engine::Fields& f) override;

  protected:
    void OnEnable() override { onEnable.Invoke(); }
};

}  // namespace lib::tuvo::UI::BaseUI
