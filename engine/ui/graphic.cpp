#include "engine/ui/graphic.h"

#include "engine/serialize/fields.h"

namespace engine {

void Graphic::Serialize(Fields& f) {
    f("color", color);
    f("raycastTarget", raycastTarget);
}

}  // namespace engine
