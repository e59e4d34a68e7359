#pragma once

#include "engine/core/component.h"
#include "engine/ui/text_anchor.h"

namespace engine {

// Space kept free inside a layout group's rectangle, in canvas units.
struct RectOffset {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    void Serialize(Fields& f);
};

// Lines up the active children that have a RectTransform (and are not being destroyed) from
// left to right, in child order, each keeping its own size, `spacing` apart inside the padded
// rectangle of this object; `childAlignment` places the row in that rectangle and each child
// in the row's height. It lays out in every LateUpdate, and at once on SetLayout (after adding
// children, say). The children's anchors are pinned to the group's upper-left corner.
class HorizontalLayoutGroup final : public Component {
    ENGINE_COMPONENT(HorizontalLayoutGroup)
  public:
    float spacing = 0.0f;
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void SetLayout();

    void Serialize(Fields& f) override;

  protected:
    void LateUpdate() override { SetLayout(); }
};

}  // namespace engine
