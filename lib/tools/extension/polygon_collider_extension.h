#pragma once

#include <vector>

#include "engine/math/vector2.h"
#include "engine/physics2d/polygon_collider_2d.h"

namespace lib::tuvo::Extension {

class PolygonColliderExtension {
  public:
    // Thins every outline of `col` by the Ramer–Douglas–Peucker simplification with
    // `tolerance` as the distance threshold; a tolerance of 0 or less leaves them as they are.
    static void Optimize(engine::PolygonCollider2D& col, float tolerance);
    // The simplification of one polyline (its two ends always stay).
    static std::vector<engine::Vector2> Simplify(const std::vector<engine::Vector2>& points,
                                                 float tolerance);
};

}  // namespace lib::tuvo::Extension
