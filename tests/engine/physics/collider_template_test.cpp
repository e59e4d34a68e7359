// Box colliders and cameras written in templates: what the fields read, and that only copies
// in the running scene are found.
#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/core/log.h"
#include "engine/engine_test.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"
#include "engine/templates/instantiate.h"
#include "engine/templates/object_template.h"

namespace engine::test {
namespace {

// Layer names are static state shared between tests. "Drag" is therefore registered before each
// test, for the template text and GetMask to resolve, and the names are read again from the
// settings afterwards.
class ColliderTemplateTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        LayerMask::SetLayerName(8, "Drag");
    }
    void TearDown() override {
        LayerMask::ReloadLayerNames();
        EngineTest::TearDown();
    }

    // Casts down from y = 20 without a length limit and reports only whether something in the mask
    // was hit.
    static bool HitFromAbove(float x, float z, int mask = LayerMask::kEverything) {
        RaycastHit hit;
        return Physics::Raycast(Ray({x, 20, z}, Vector3::down()), hit, Mathf::Infinity, mask);
    }
};

// Worked out in world space: the quarter turn takes the centre offset (1, 0.25, 0) to (0, 0.25,
// -1), so the box is centred at (2, 0.25, 2). It spans x 0.5 to 3.5 and z 1.5 to 2.5.
constexpr const char* kCell = R"({
    "name": "Cell", "layer": "Drag", "position": [2, 0, 3], "rotation": [0, 90, 0],
    "components": [
        { "type": "BoxCollider", "fields": { "center": [1, 0.25, 0], "size": [1, 0.5, 3] } } ] })";

TEST_F(ColliderTemplateTest, OnlyCopiesInTheRunningSceneAreFound) {
    auto cell = ObjectTemplate::FromText(kCell, "Cell.json");
    ASSERT_TRUE(cell);
    // The template's own collider is data: it is never found.
    EXPECT_FALSE(HitFromAbove(2, 2));

    GameObject* copy = Instantiate(*cell);
    ASSERT_TRUE(copy);
    auto* box = copy->GetComponent<BoxCollider>();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->center(), Vector3(1, 0.25f, 0));
    EXPECT_EQ(box->size(), Vector3(1, 0.5f, 3));
    // Turned a quarter about y, the local centre offset +x points to world -z and the long
    // side lies along world x.
    EXPECT_TRUE(HitFromAbove(2, 2, LayerMask::GetMask("Drag")));
    // x = 3.4 is inside only because the side of length 3 now runs along x; unturned, the box
    // would end at x = 3.5 but lie around z = 3.
    EXPECT_TRUE(HitFromAbove(3.4f, 2));
    // The object's own position misses, since the rotated offset moved the box off it.
    EXPECT_FALSE(HitFromAbove(2, 3));
    EXPECT_FALSE(HitFromAbove(2, 2, LayerMask::GetMask("Default")));
}

TEST_F(ColliderTemplateTest, AFieldOfTheWrongKindIsAnErrorAndNoObject) {
    // The capture must exist before FromText runs, because the error is logged while the text is
    // read.
    LogCapture log;
    auto broken = ObjectTemplate::FromText(
        R"({"name": "Cell", "components": [{"type": "BoxCollider", "fields": {"size": "big"}}]})",
        "Broken.json");
    EXPECT_FALSE(broken);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "BoxCollider.size"));
}

TEST_F(ColliderTemplateTest, CameraFieldsReadFromATemplate) {
    auto view = ObjectTemplate::FromText(R"({
        "name": "View", "components": [{ "type": "Camera", "fields": {
            "orthographic": true, "orthographicSize": 7.5, "fieldOfView": 40,
            "nearClipPlane": 0.5, "farClipPlane": 80, "main": false,
            "backgroundColor": "#336699", "rectX": 0.25, "rectWidth": 0.5 } }] })",
                                         "View.json");
    ASSERT_TRUE(view);
    EXPECT_EQ(Camera::main(), nullptr);  // templates hold no live cameras
    auto* camera = Instantiate(*view)->GetComponent<Camera>();
    ASSERT_TRUE(camera);
    EXPECT_TRUE(camera->orthographic());
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 7.5f);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 40);
    EXPECT_FLOAT_EQ(camera->nearClipPlane(), 0.5f);
    EXPECT_FLOAT_EQ(camera->farClipPlane(), 80);
    EXPECT_FALSE(camera->isMain());
    // Green is the middle pair of the hex colour: 0x66 is 102, and 102 / 255 = 0.4.
    EXPECT_NEAR(camera->backgroundColor().g, 0x66 / 255.0f, 1e-6f);
    // rectY and rectHeight are absent from the template, so they keep 0 and 1.
    EXPECT_EQ(camera->rect(), Rect(0.25f, 0, 0.5f, 1));
    // The copy is live and listed, yet "main": false keeps it from becoming the main camera.
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{camera});
}

}  // namespace
}  // namespace engine::test
