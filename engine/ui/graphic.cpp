/*
 * Combines the colour's own alpha with the canvas groups' product for drawing, and serializes
 * colour and raycast flag.
 */
#include "engine/ui/graphic.h"

#include "engine/serialize/fields.h"
#include "engine/ui/canvas_group.h"

namespace engine {

float Graphic::drawnAlpha() const {
    return color.a * CanvasGroup::GroupAlpha(gameObject());
}

void Graphic::Serialize(Fields& f) {
    f("color", color);
    f("raycastTarget", raycastTarget);
}

}  // namespace engine
