#pragma once

#include "engine/animation/animation.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/pointer_events.h"

namespace lib::tuvo::UI::Button {

// Plays a press animation of the control's scale on every tap (no tap guard). The clip player
// on the same object is added when missing and given the clip "ScaleButtonAnimation" when it
// has none.
class UIButtonScale : public engine::Component, public engine::IPointerClickHandler {
    ENGINE_COMPONENT(UIButtonScale)
  public:
    static constexpr const char* kClip = "ScaleButtonAnimation";

    void OnPointerClick(const engine::PointerEventData& eventData) override;

  protected:
    void Awake() override;

  private:
    void UpdateAnimClip();

    engine::Ref<engine::Animation> _animation;
};

}  // namespace lib::tuvo::UI::Button
