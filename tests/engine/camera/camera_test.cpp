// Camera projections, screen conversions and the choice of the main camera.
#include "engine/camera/camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/mat4x4.hpp>

#include "engine/camera/screen.h"
#include "engine/core/game_object.h"
#include "engine/engine_test.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"

namespace engine::test {
namespace {

constexpr float kEps = std::numeric_limits<float>::epsilon();

// Within a few float steps of the larger of the two values.
void ExpectClose(Vector3 actual, Vector3 expected) {
    for (int i = 0; i < 3; ++i) {
        const float scale = std::max({std::fabs(actual[i]), std::fabs(expected[i]), 1.0f});
        EXPECT_NEAR(actual[i], expected[i], 4 * scale * kEps) << "axis " << i;
    }
}

// A screen point comes back through a world point held in floats. Rounding that world point
// moves it on screen by up to its float step times the pixels per world unit at its depth;
// the trip back may be off by that, and otherwise only by the rounding of the result.
void ExpectScreenRoundTrip(const Camera& camera, Vector3 screen) {
    const Vector3 world = camera.ScreenToWorldPoint(screen);
    const Vector3 back = camera.WorldToScreenPoint(world);
    const float worldStep =
        kEps * std::max({std::fabs(world.x), std::fabs(world.y), std::fabs(world.z), 1.0f});
    const float halfHeight =
        camera.orthographic() ? camera.orthographicSize()
                              : screen.z * std::tan(camera.fieldOfView() * 0.5f * Mathf::Deg2Rad);
    const float pixelsPerUnit = camera.pixelHeight() / (2 * halfHeight);
    for (int i = 0; i < 3; ++i) {
        const float rounding = 4 * kEps * std::max(std::fabs(screen[i]), 1.0f);
        const float moved = 3 * worldStep * (i < 2 ? pixelsPerUnit : 1.0f);
        EXPECT_NEAR(back[i], screen[i], rounding + moved) << "axis " << i;
    }
}

class CameraTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetResolution(1080, 1920);
    }

    static Camera* MakeCamera(const char* name, Vector3 position, Vector3 euler) {
        GameObject* go = GameObject::Create(name);
        go->transform()->position(position);
        go->transform()->eulerAngles(euler);
        return go->AddComponent<Camera>();
    }
    // The game's view: high above the board, looking straight down, screen-up along +z.
    static Camera* BoardCamera(bool orthographic) {
        Camera* camera = MakeCamera("camera", {1.5f, 12, -2}, {90, 0, 0});
        camera->orthographic(orthographic);
        camera->orthographicSize(6);
        return camera;
    }
};

TEST_F(CameraTest, ScreenToWorldToScreenIsExactForBothProjections) {
    for (bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        // A turned camera with a viewport that is not the whole screen.
        Camera* camera = MakeCamera("camera", {3.25f, 7.5f, -11}, {33, -21, 7});
        camera->orthographic(orthographic);
        camera->fieldOfView(47);
        camera->orthographicSize(3.5f);
        camera->rect(Rect(0.1f, 0.25f, 0.8f, 0.5f));
        const Vector3 screenPoints[] = {{540, 960, 10},
                                        {0, 0, 0.3f},
                                        {1079.5f, 1919.5f, 250},
                                        {123.25f, 1500.75f, 3.7f},
                                        {-200, 2400, 42}};  // outside the viewport is fine too
        for (Vector3 s : screenPoints) {
            SCOPED_TRACE(testing::Message() << s);
            ExpectScreenRoundTrip(*camera, s);
        }
        const Vector3 worldPoints[] = {{0, 0, 0}, {5, -2, 8}, {-30, 4, 60}};
        for (Vector3 w : worldPoints) {
            SCOPED_TRACE(testing::Message() << w);
            ExpectClose(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(w)), w);
        }
        Engine::Reset();
    }
}

TEST_F(CameraTest, BoardCameraMapsScreenAxesOntoTheBoard) {
    for (bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        Camera* camera = BoardCamera(orthographic);
        const Vector3 centre(540, 960, 0);
        const Ray ray = camera->ScreenPointToRay(centre);
        ExpectClose(ray.direction, Vector3::down());
        EXPECT_NEAR(ray.origin.x, 1.5f, 1e-5f);
        EXPECT_NEAR(ray.origin.z, -2.0f, 1e-5f);
        EXPECT_NEAR(ray.origin.y, 12 - camera->nearClipPlane(), 1e-5f);

        // Screen right is world +x, screen up is world +z; depth is the height above the board.
        const Vector3 at = camera->WorldToScreenPoint({1.5f, 0, -2});
        EXPECT_NEAR(at.x, 540, 1e-3f);
        EXPECT_NEAR(at.y, 960, 1e-3f);
        EXPECT_FLOAT_EQ(at.z, 12);
        EXPECT_GT(camera->WorldToScreenPoint({2.5f, 0, -2}).x, 540);
        EXPECT_GT(camera->WorldToScreenPoint({1.5f, 0, -1}).y, 960);
        Engine::Reset();
    }
}

TEST_F(CameraTest, RayThroughTheScreenCentreHitsTheBoxUnderItOnTheDragLayer) {
    constexpr int kDrag = 8, kCheck = 9;
    for (bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        Camera* camera = BoardCamera(orthographic);
        auto box = [](const char* name, Vector3 at, int layer) {
            GameObject* go = GameObject::Create(name);
            go->layer(layer);
            go->transform()->position(at);
            return go->AddComponent<BoxCollider>();
        };
        BoxCollider* cell = box("cell", {1.5f, 0, -2}, kDrag);
        box("check", {1.5f, 1, -2}, kCheck);  // between the camera and the cell
        box("neighbour", {2.5f, 0, -2}, kDrag);

        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(camera->ScreenPointToRay({540, 960, 0}), hit, Mathf::Infinity,
                                     1 << kDrag));
        EXPECT_EQ(hit.collider, cell);
        EXPECT_NEAR(hit.point.y, 0.5f, 1e-5f);
        ASSERT_TRUE(Physics::Raycast(camera->ScreenPointToRay({540, 960, 0}), hit));
        EXPECT_EQ(hit.collider->name(), "check");
        Engine::Reset();
    }
}

TEST_F(CameraTest, RendererMatricesAgreeWithTheScreenConversion) {
    for (bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        Camera* camera = MakeCamera("camera", {2, 9, -6}, {50, 15, 0});
        camera->orthographic(orthographic);
        camera->rect(Rect(0, 0, 0.5f, 1));
        const Rect px = camera->pixelRect();
        const Vector3 world(1, 0.5f, 2);
        const glm::vec4 clip = camera->projectionMatrix() * camera->worldToCameraMatrix() *
                               glm::vec4(world.ToGlm(), 1);
        const glm::vec3 ndc = glm::vec3(clip) / clip.w;
        const Vector3 screen = camera->WorldToScreenPoint(world);
        EXPECT_NEAR(px.x + (ndc.x + 1) * 0.5f * px.width, screen.x, 1e-2f);
        EXPECT_NEAR(px.y + (ndc.y + 1) * 0.5f * px.height, screen.y, 1e-2f);
        EXPECT_GT(ndc.z, -1.0f);  // between the clip planes
        EXPECT_LT(ndc.z, 1.0f);
        // The near and far planes land on the ends of the depth range.
        const Vector3 forward = camera->transform()->forward();
        const Vector3 eye = camera->transform()->position();
        for (auto [depth, expected] :
             {std::pair{camera->nearClipPlane(), -1.0f}, std::pair{camera->farClipPlane(), 1.0f}}) {
            const glm::vec4 c = camera->projectionMatrix() * camera->worldToCameraMatrix() *
                                glm::vec4((eye + forward * depth).ToGlm(), 1);
            EXPECT_NEAR(c.z / c.w, expected, 1e-4f);
        }
        Engine::Reset();
    }
}

TEST_F(CameraTest, PixelRectFollowsTheScreen) {
    Camera* camera = MakeCamera("camera", {}, {});
    camera->rect(Rect(0.5f, 0.25f, 0.5f, 0.5f));
    EXPECT_EQ(camera->pixelRect(), Rect(540, 480, 540, 960));
    Screen::SetResolution(800, 600);
    EXPECT_EQ(camera->pixelRect(), Rect(400, 150, 400, 300));
    EXPECT_FLOAT_EQ(camera->aspect(), 400.0f / 300.0f);
    Screen::SetResolution(0, -5);  // a minimised window never makes an empty view
    EXPECT_EQ(Screen::width(), 1);
    EXPECT_EQ(Screen::height(), 1);
    EXPECT_GT(camera->pixelWidth(), 0);
    EXPECT_TRUE(std::isfinite(camera->aspect()));
}

TEST_F(CameraTest, MainIsTheFirstCreatedEnabledActiveCameraMarkedMain) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* overlay = MakeCamera("overlay", {}, {});
    overlay->isMain(false);
    Camera* first = MakeCamera("first", {}, {});
    Camera* second = MakeCamera("second", {}, {});
    EXPECT_EQ(Camera::main(), first);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{overlay, first, second}));

    first->enabled(false);
    EXPECT_EQ(Camera::main(), second);
    first->enabled(true);  // enabled again: creation order still puts it first
    EXPECT_EQ(Camera::main(), first);
    first->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), second);
    Object::DestroyImmediate(second->gameObject());
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{overlay});
}

}  // namespace
}  // namespace engine::test
