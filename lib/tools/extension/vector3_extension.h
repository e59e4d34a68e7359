/*
 * Projects a 3D vector onto the XY plane by dropping z.
 */
#pragma once

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace lib::tuvo::Extension {

class Vector3Extension {
  public:
    static engine::Vector2 ToVector2(engine::Vector3 v) { return {v.x, v.y}; }
};

}  // namespace lib::tuvo::Extension
