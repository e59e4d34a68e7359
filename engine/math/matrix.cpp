/*
 * Builds placement matrices from position, rotation and scale, and applies matrices to points and
 * directions. Points enter with w = 1, so translation affects them.
 */
#include "engine/math/matrix.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

glm::mat4 TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    glm::mat4 m = glm::mat4_cast(rotation.normalized().ToGlm());
    // Scaling the columns equals multiplying by the scale on the right, so it acts before the
    // rotation.
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = glm::vec4(position.ToGlm(), 1.0f);
    return m;
}

Vector3 MultiplyPoint(const glm::mat4& m, Vector3 point) {
    glm::vec4 p = m * glm::vec4(point.ToGlm(), 1.0f);
    return Vector3(glm::vec3(p) / p.w);
}

Vector3 MultiplyPoint3x4(const glm::mat4& m, Vector3 point) {
    return Vector3(glm::vec3(m * glm::vec4(point.ToGlm(), 1.0f)));
}

Vector3 MultiplyVector(const glm::mat4& m, Vector3 vector) {
    // The upper-left 3x3 part leaves out the translation column.
    return Vector3(glm::mat3(m) * vector.ToGlm());
}

}  // namespace engine
