#pragma once

#include <glm/mat4x4.hpp>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

// Helpers for placing things with glm matrices in the engine's conventions.

// Translation * rotation * scale: scales first, then rotates, then moves.
glm::mat4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
// Transforms a point with a full projective matrix (divides by w).
Vector3 MultiplyPoint(const glm::mat4& m, Vector3 point);
// Transforms a point with an affine matrix (ignores the projective row; faster).
Vector3 MultiplyPoint3x4(const glm::mat4& m, Vector3 point);
// Transforms a direction: rotation and scale only, no translation.
Vector3 MultiplyVector(const glm::mat4& m, Vector3 vector);

}  // namespace engine
