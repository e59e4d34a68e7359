#pragma once

#include <ostream>

#include "engine/math/vector3.h"

namespace engine {

// A half-line from `origin` along the unit vector `direction` (picking, raycasts).
struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::forward();

    Ray() = default;
    Ray(Vector3 origin_, Vector3 direction_)
        : origin(origin_), direction(direction_.normalized()) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

inline std::ostream& operator<<(std::ostream& os, const Ray& r) {
    return os << "Origin: " << r.origin << ", Dir: " << r.direction;
}

}  // namespace engine
