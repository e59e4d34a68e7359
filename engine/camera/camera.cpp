/*
 * Keeps the ordered list of enabled cameras and converts points between world, camera and screen
 * space. OnEnable and OnDisable maintain the list that main and allCameras read. Each point
 * conversion builds a View, a double-precision snapshot of transform, viewport and lens, and goes
 * through its helpers. The matrices take a separate path through glm in float, so a change to the
 * projection has to be made in both places.
 */
#include "engine/camera/camera.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/camera/screen.h"
#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/math/matrix.h"
#include "engine/serialize/fields.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Camera, "engine.Camera", "engine")

namespace {

// Never destroyed: cameras of a scene torn down at exit may still leave it.
std::vector<Camera*>& Enabled() {
    static auto* cameras = new std::vector<Camera*>;
    return *cameras;
}

// Erasing a camera that is not listed does nothing, so the destructor can repeat what OnDisable
// already did.
void Forget(Camera* camera) {
    std::erase(Enabled(), camera);
}

// The camera's placement and lens in double precision, for the point conversions.
struct View {
    double position[3];
    double axes[3][3];             // world directions of the camera's x, y and z
    double halfWidth, halfHeight;  // of the view at depth 1 (perspective) or at any depth
    bool orthographic;
    double left, bottom, width, height;  // viewport in pixels

    // Copies everything it needs, so a View goes stale once the camera, its transform or the
    // screen size changes; build a new one for each conversion.
    View(const Camera& camera, const Transform& t) {
        const Vector3 p = t.position();
        position[0] = p.x;
        position[1] = p.y;
        position[2] = p.z;
        const Quaternion q = t.rotation();
        double x = q.x, y = q.y, z = q.z, w = q.w;
        // Normalising takes out float rounding in the stored rotation. Without it the axes would
        // not be of unit length, and ToCamera would no longer undo ToWorld.
        const double n = std::sqrt(x * x + y * y + z * z + w * w);
        x /= n, y /= n, z /= n, w /= n;
        // The three arrays are the x, y and z unit vectors turned by the quaternion, written out
        // as the columns of its rotation matrix.
        const double right[3] = {1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y)};
        const double up[3] = {2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x)};
        const double forward[3] = {2 * (x * z + w * y), 2 * (y * z - w * x),
                                   1 - 2 * (x * x + y * y)};
        for (int i = 0; i < 3; ++i) {
            axes[0][i] = right[i];
            axes[1][i] = up[i];
            axes[2][i] = forward[i];
        }
        const Rect r = camera.pixelRect();
        left = r.x;
        bottom = r.y;
        width = r.width;
        height = r.height;
        // pixelRect keeps both sides at one pixel or more, so the height is not zero here.
        const double aspect = width / height;
        orthographic = camera.orthographic();
        // A 90 degree field of view gives tan(45°) = 1: at depth 1 the view reaches one unit up
        // and one down.
        halfHeight = orthographic
                         ? camera.orthographicSize()
                         : std::tan(static_cast<double>(camera.fieldOfView()) * 0.5 * M_PI / 180.0);
        halfWidth = halfHeight * aspect;
    }

    // Dot products with the axes invert the rotation, which holds only while the axes are
    // perpendicular and of unit length.
    void ToCamera(Vector3 world, double out[3]) const {
        const double d[3] = {world.x - position[0], world.y - position[1], world.z - position[2]};
        for (int i = 0; i < 3; ++i)
            out[i] = axes[i][0] * d[0] + axes[i][1] * d[1] + axes[i][2] * d[2];
    }

    Vector3 ToWorld(const double local[3]) const {
        double w[3];
        for (int j = 0; j < 3; ++j)
            w[j] =
                position[j] + axes[0][j] * local[0] + axes[1][j] * local[1] + axes[2][j] * local[2];
        return Vector3(static_cast<float>(w[0]), static_cast<float>(w[1]),
                       static_cast<float>(w[2]));
    }

    // The camera-space point at `depth` seen at the screen point.
    void Unproject(Vector3 screen, double depth, double out[3]) const {
        // Maps viewport pixels to -1..1: with left 0 and width 1000, x = 750 gives 0.5. Points
        // outside the viewport go past that range and are not clamped.
        const double nx = (screen.x - left) / width * 2.0 - 1.0;
        const double ny = (screen.y - bottom) / height * 2.0 - 1.0;
        // A perspective view widens in proportion to depth; an orthographic one keeps its size.
        const double scale = orthographic ? 1.0 : depth;
        out[0] = nx * halfWidth * scale;
        out[1] = ny * halfHeight * scale;
        out[2] = depth;
    }
};

}  // namespace

// The list holds plain pointers, so the camera takes itself out even if OnDisable has not run.
Camera::~Camera() {
    Forget(this);
}

Camera* Camera::main() {
    for (Camera* c : Enabled())
        if (c->main_) return c;
    return nullptr;
}

// This is the live list, not a copy: enabling or disabling a camera while looping over it
// invalidates the iterators.
const std::vector<Camera*>& Camera::allCameras() {
    return Enabled();
}

void Camera::OnEnable() {
    auto& list = Enabled();
    // Sorting by instance ID puts a re-enabled camera back in its old place rather than last: with
    // 3 and 9 listed, 5 goes between them.
    auto at = std::upper_bound(
        list.begin(), list.end(), this,
        [](const Camera* a, const Camera* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    list.insert(at, this);
}

void Camera::OnDisable() {
    Forget(this);
}

Rect Camera::pixelRect() const {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    return Rect(rect_.x * w, rect_.y * h, std::max(rect_.width * w, 1.0f),
                std::max(rect_.height * h, 1.0f));
}

float Camera::aspect() const {
    const Rect r = pixelRect();
    return r.width / r.height;
}

glm::mat4 Camera::cameraToWorldMatrix() const {
    // Unit scale keeps the object's own scale out of the view, in line with View, which reads only
    // position and rotation.
    return TRS(transform()->position(), transform()->rotation(), Vector3::one());
}

glm::mat4 Camera::worldToCameraMatrix() const {
    return glm::inverse(cameraToWorldMatrix());
}

glm::mat4 Camera::projectionMatrix() const {
    const float a = aspect();
    if (orthographic_) {
        // The size is half the height, so the half width is s * a: size 5 at aspect 2 spans 10
        // units to each side.
        const float s = orthographicSize_;
        return glm::orthoLH_NO(-s * a, s * a, -s, s, nearClipPlane_, farClipPlane_);
    }
    return glm::perspectiveLH_NO(fieldOfView_ * Mathf::Deg2Rad, a, nearClipPlane_, farClipPlane_);
}

Ray Camera::ScreenPointToRay(Vector3 screenPoint) const {
    const View view(*this, *transform());
    double local[3];
    // In perspective the near plane must not be at 0, since the point there is the camera itself
    // and gives no direction.
    view.Unproject(screenPoint, nearClipPlane_, local);
    const Vector3 origin = view.ToWorld(local);
    // Orthographic rays are parallel, so only the origin varies with the screen point.
    if (orthographic_) return Ray(origin, transform()->forward());
    // From the camera's position through the point: the direction of the local point itself.
    const double length =
        std::sqrt(local[0] * local[0] + local[1] * local[1] + local[2] * local[2]);
    // Turns the local point into world axes without adding the position, because a direction must
    // not be shifted.
    double dir[3];
    for (int j = 0; j < 3; ++j)
        dir[j] =
            (view.axes[0][j] * local[0] + view.axes[1][j] * local[1] + view.axes[2][j] * local[2]) /
            length;
    return Ray(origin, Vector3(static_cast<float>(dir[0]), static_cast<float>(dir[1]),
                               static_cast<float>(dir[2])));
}

Vector3 Camera::WorldToScreenPoint(Vector3 worldPoint) const {
    const View view(*this, *transform());
    double local[3];
    view.ToCamera(worldPoint, local);
    // The perspective divide. Behind the camera the depth is negative, which mirrors x and y, so
    // check the sign of z before using them.
    const double scale = view.orthographic ? 1.0 : local[2];
    const double nx = local[0] / (view.halfWidth * scale);
    const double ny = local[1] / (view.halfHeight * scale);
    return Vector3(static_cast<float>(view.left + (nx + 1.0) * 0.5 * view.width),
                   static_cast<float>(view.bottom + (ny + 1.0) * 0.5 * view.height),
                   static_cast<float>(local[2]));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screenPoint) const {
    const View view(*this, *transform());
    double local[3];
    // Depth comes from the point's own z; in perspective, z = 0 yields the camera's position for
    // every pixel.
    view.Unproject(screenPoint, screenPoint.z, local);
    return view.ToWorld(local);
}

void Camera::Serialize(Fields& f) {
    f("orthographic", orthographic_);
    f("fieldOfView", fieldOfView_);
    f("orthographicSize", orthographicSize_);
    f("nearClipPlane", nearClipPlane_);
    f("farClipPlane", farClipPlane_);
    f("main", main_);
    f("backgroundColor", backgroundColor_);
    f("rectX", rect_.x);
    f("rectY", rect_.y);
    f("rectWidth", rect_.width);
    f("rectHeight", rect_.height);
}

}  // namespace engine
