#pragma once

#include "engine/core/component.h"

namespace lib::tuvo::UI::Anchor {

// Makes its object's layout rectangle fill its parent, when asked.
class UiStretch : public engine::Component {
    ENGINE_COMPONENT(UiStretch)
  public:
    // Anchors from (0, 0) to (1, 1), pivot in the middle, no offsets. Throws
    // MissingReferenceError when the object has no RectTransform.
    void Stretch();
};

}  // namespace lib::tuvo::UI::Anchor
