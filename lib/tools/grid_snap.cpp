/*
 * Snaps by measuring the world position in grid units, rounding and scaling back.
 */
#include "lib/tools/grid_snap.h"

#include <cmath>

#include "engine/core/component_registry.h"
#include "engine/core/transform.h"
#include "engine/serialize/fields.h"

namespace lib::tuvo::SnapSystem {

void GridSnap::SnapToGrid() {
    engine::Vector3 p = transform()->position();
    // With a gridSize of 0.5, 1.3 becomes 2.6, rounds to 3 and ends at 1.5. gridSize must not be
    // zero, because it divides.
    for (int axis = 0; axis < 3; ++axis) p[axis] = std::nearbyint(p[axis] / gridSize) * gridSize;
    transform()->position(p);
}

void GridSnap::Serialize(engine::Fields& f) {
    f("gridSize", gridSize);
}

}  // namespace lib::tuvo::SnapSystem

ENGINE_REGISTER_COMPONENT(lib::tuvo::SnapSystem::GridSnap, "lib.tuvo.SnapSystem.GridSnap", "lib")
