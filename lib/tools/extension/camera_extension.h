#pragma once

#include "engine/camera/camera.h"
#include "engine/render/renderer.h"

namespace lib::tuvo::Extension {

class CameraExtension {
  public:
    // World size of an orthographic camera's view.
    static float GetWidthSize(const engine::Camera& camera);
    static float GetHeightSize(const engine::Camera& camera);
    static float GetWidthPositionConvertedFromRange(const engine::Camera& camera, float origin);
    // Whether the renderer's bounding box meets the camera's view frustum.
    static bool IsObjectVisible(const engine::Camera& camera, const engine::Renderer& renderer);
};

}  // namespace lib::tuvo::Extension
