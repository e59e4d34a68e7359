#pragma once

#include <glm/mat4x4.hpp>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/ray.h"
#include "engine/math/rect.h"
#include "engine/math/vector3.h"

namespace engine {

class Fields;

// A view of the scene from the object's placement: it looks along its transform's +z (forward)
// with +y up and +x to the right; scale is ignored.
//
// Screen points are in pixels with the origin at the bottom left of the screen; their z is
// the depth in front of the camera, along its forward axis, in world units. The conversions
// are computed in double precision, so a screen -> world -> screen round trip comes back to
// float precision.
//
// For the renderer: worldToCameraMatrix maps world space to the camera's own space (forward
// is +z, as in the world), and projectionMatrix maps that to OpenGL clip space (depth -1 at
// the near plane, +1 at the far plane). Draw into pixelRect.
class Camera final : public Component {
    ENGINE_COMPONENT(Camera)
  public:
    ~Camera() override;

    // The first camera (in creation order) that is enabled, on an active object and marked
    // main; null when there is none.
    static Camera* main();
    // Every enabled camera on an active object, in creation order.
    static const std::vector<Camera*>& allCameras();

    bool orthographic() const { return orthographic_; }
    void orthographic(bool on) { orthographic_ = on; }
    // Vertical field of view in degrees (perspective).
    float fieldOfView() const { return fieldOfView_; }
    void fieldOfView(float degrees) { fieldOfView_ = degrees; }
    // Half the view's height in world units (orthographic).
    float orthographicSize() const { return orthographicSize_; }
    void orthographicSize(float size) { orthographicSize_ = size; }
    float nearClipPlane() const { return nearClipPlane_; }
    void nearClipPlane(float d) { nearClipPlane_ = d; }
    float farClipPlane() const { return farClipPlane_; }
    void farClipPlane(float d) { farClipPlane_ = d; }
    // Whether Camera::main may pick this camera; true unless the scene says otherwise.
    bool isMain() const { return main_; }
    void isMain(bool on) { main_ = on; }
    Color backgroundColor() const { return backgroundColor_; }
    void backgroundColor(Color c) { backgroundColor_ = c; }

    // The viewport as parts of the screen (0..1, origin bottom left); the whole screen by default.
    Rect rect() const { return rect_; }
    void rect(Rect r) { rect_ = r; }
    // The viewport in pixels of the current Screen size (at least one pixel each way).
    Rect pixelRect() const;
    float pixelWidth() const { return pixelRect().width; }
    float pixelHeight() const { return pixelRect().height; }
    float aspect() const;

    glm::mat4 worldToCameraMatrix() const;
    glm::mat4 cameraToWorldMatrix() const;
    glm::mat4 projectionMatrix() const;

    // The ray from the near plane through the screen point (its z is ignored): from the
    // camera's position outwards in perspective, along the forward axis in orthographic.
    Ray ScreenPointToRay(Vector3 screenPoint) const;
    // Points behind the camera get a negative z; in perspective, a point in the camera's own
    // plane (z = 0) has no screen position (infinite x and y).
    Vector3 WorldToScreenPoint(Vector3 worldPoint) const;
    Vector3 ScreenToWorldPoint(Vector3 screenPoint) const;

    void Serialize(Fields& f) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool orthographic_ = false;
    float fieldOfView_ = 60.0f;
    float orthographicSize_ = 5.0f;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.0f;
    bool main_ = true;
    Color backgroundColor_{0.19f, 0.30f, 0.47f, 1.0f};
    Rect rect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
