/*
 * Lays the children out on the XZ plane in child order, centred on the object's position and at
 * its height. It fills one column along z before moving to the next along x. Children beyond the
 * grid's capacity stay where they are.
 */
#include "lib/tools/grid_with_transformed_children.h"

#include "engine/core/component_registry.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/serialize/fields.h"

namespace lib::tuvo {

void GridWithTransformedChildren::ArrangeChildren() {
    engine::Transform* self = transform();
    const int childCount = self->childCount();
    if (childCount == 0) {
        engine::Debug::LogWarning("No child objects found to arrange in the grid.");
        return;
    }
    const float columns = gridSize.x;
    const float rows = gridSize.y;
    if (columns <= 0.0f) return;
    const engine::Vector3 origin = self->position();
    int k = 0;
    // Both loops also test k, so the layout stops as soon as the children run out.
    for (int c = 0; static_cast<float>(c) < columns && k < childCount; ++c) {
        for (int r = 0; static_cast<float>(r) < rows && k < childCount; ++r, ++k) {
            // Half the grid's extent is subtracted to centre it: three columns at spacing 2 sit at
            // -2, 0 and 2 from the origin.
            self->GetChild(k)->position({origin.x - (columns - 1.0f) * spacing / 2.0f + c * spacing,
                                         origin.y,
                                         origin.z - (rows - 1.0f) * spacing / 2.0f + r * spacing});
        }
    }
}

void GridWithTransformedChildren::Serialize(engine::Fields& f) {
    f("gridSize", gridSize);
    f("spacing", spacing);
}

}  // namespace lib::tuvo

ENGINE_REGISTER_COMPONENT(lib::tuvo::GridWithTransformedChildren,
                          "lib.tuvo.GridWithTransformedChildren", "lib")
