#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"

namespace lib::tuvo::UI::Text {

// Reveals a label character by character after a fixed prefix, a step every 0.2 s of real
// time, each time the object becomes active; the whole text stays once shown. Needs a Text on
// its object.
class AnimateText : public engine::Component {
    ENGINE_COMPONENT(AnimateText)
  public:
    std::string prefix;
    std::string textToAnimate;

    void Serialize(engine::Fields& f) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Routine Reveal();

    engine::Ref<engine::Text> _textLabel;
    engine::RoutineHandle _runningAnimateText;
};

}  // namespace lib::tuvo::UI::Text
