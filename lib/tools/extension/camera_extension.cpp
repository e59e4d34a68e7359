/*
 * Derives view sizes from the orthographic half-height and aspect ratio, and tests a renderer's
 * box against the frustum in clip space.
 */
#include "lib/tools/extension/camera_extension.h"

#include <array>

#include <glm/vec4.hpp>

namespace lib::tuvo::Extension {

float CameraExtension::GetWidthSize(const engine::Camera& camera) {
    // A half-height of 5 and an aspect of 2 give a width of 20.
    return 2.0f * camera.orthographicSize() * camera.aspect();
}

float CameraExtension::GetHeightSize(const engine::Camera& camera) {
    return 2.0f * camera.orthographicSize();
}

float CameraExtension::GetWidthPositionConvertedFromRange(const engine::Camera& camera, float origin) {
    // Scales by half the width, so an origin of -1 to 1 spans the view: at width 20, 0.5 gives 5.
    // The camera's position is not added.
    return GetWidthSize(camera) * origin * 0.5f;
}

bool CameraExtension::IsObjectVisible(const engine::Camera& camera, const engine::Renderer& renderer) {
    const engine::Bounds b = renderer.bounds();
    const glm::mat4 clip = camera.projectionMatrix() * camera.worldToCameraMatrix();
    std::array<glm::vec4, 8> corners;
    for (int i = 0; i < 8; ++i) {
        // Each bit of i picks max or min on one axis; i = 5 is max x, min y, max z.
        const engine::Vector3 c{(i & 1) ? b.max().x : b.min().x, (i & 2) ? b.max().y : b.min().y,
                                (i & 4) ? b.max().z : b.min().z};
        corners[static_cast<std::size_t>(i)] = clip * glm::vec4(c.x, c.y, c.z, 1.0f);
    }
    // Outside when every corner lies beyond one and the same plane of the frustum.
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-1.0f, 1.0f}) {
            bool allOutside = true;
            for (const glm::vec4& c : corners)
                if (side * c[axis] <= c.w) allOutside = false;
            if (allOutside) return false;
        }
    }
    return true;
}

}  // namespace lib::tuvo::Extension
