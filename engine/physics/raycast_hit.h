#pragma once

#include "engine/math/vector3.h"

namespace engine {

class BoxCollider;
class Transform;

// What a ray cast found. The pointers are valid while the collider lives.
struct RaycastHit {
    BoxCollider* collider = nullptr;
    Transform* transform = nullptr;  // the collider's
    Vector3 point;                   // where the ray enters the box, in world space
    Vector3 normal;                  // outward normal of the face it enters through
    float distance = 0.0f;           // from the ray's origin to `point`
};

}  // namespace engine
