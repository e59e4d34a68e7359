/*
 * Tests small independent components and extension functions, from number padding and grid
 * snapping to frame rate labels, audio fades and camera visibility. A test creates an object, adds
 * the component and either calls it directly or advances time with Engine::Step, then compares the
 * state with numbers worked out by hand. The engine and the screen are shared state: the fixture
 * resets the engine around each test and sets a portrait screen of 1080 by 1920, on which the
 * expected label and camera sizes depend. Tests that change the resolution rely on the next SetUp
 * to set it again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/camera/camera.h"
#include "engine/camera/screen.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics2d/polygon_collider_2d.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "lib/tools/disable_renderer_on_start.h"
#include "lib/tools/extension/audio_source_extension.h"
#include "lib/tools/extension/camera_extension.h"
#include "lib/tools/extension/color_extension.h"
#include "lib/tools/extension/game_object_extension.h"
#include "lib/tools/extension/int_extension.h"
#include "lib/tools/extension/list_extension.h"
#include "lib/tools/follow_transform.h"
#include "lib/tools/fps_display.h"
#include "lib/tools/grid_snap.h"
#include "lib/tools/grid_with_transformed_children.h"
#include "lib/tools/object_snapper.h"
#include "lib/tools/rotater.h"
#include "lib/tools/scale_on_ipad_device.h"
#include "lib/tools/show_fps.h"
#include "lib/tools/stay_in_angle.h"

namespace {

using engine::Vector3;

class SmallBehavioursTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Screen::SetResolution(1080, 1920);
    }
    void TearDown() override { engine::Engine::Reset(); }
    static engine::GameObject* Object(const char* name = "Object") {
        return engine::GameObject::Create(name);
    }
};

TEST_F(SmallBehavioursTest, To000NumberPadsToThreeDigits) {
    // The pairs 9 and 10, and 99 and 100, sit on either side of a change in the number of zeros. A
    // longer number such as 1234 is not cut.
    const std::pair<int, const char*> cases[] = {{0, "000"},   {7, "007"},   {9, "009"},
                                                 {10, "010"},  {42, "042"},  {99, "099"},
                                                 {100, "100"}, {1234, "1234"}};
    for (const auto& [input, text] : cases)
        EXPECT_EQ(lib::tuvo::Extension::IntExtension::To000Number(input), text) << input;
}

TEST_F(SmallBehavioursTest, GridSnapRoundsEachCoordinateWithHalvesToEven) {
    struct Case {
        float size;
        Vector3 from, to;
    };
    // With size 2 the coordinates 3, 5 and 7 are 1.5, 2.5 and 3.5 cells, which round to 2, 2 and 4
    // and give 4, 4 and 8. Rounding halves up would turn 5 into 6.
    for (const Case& c : {Case{1, {0.5f, 1.5f, 2.5f}, {0, 2, 2}}, Case{2, {3, 5, 7}, {4, 4, 8}},
                          Case{1, {-2.5f, 3.5f, -0.4f}, {-2, 4, 0}}}) {
        auto* snap = Object()->AddComponent<lib::tuvo::SnapSystem::GridSnap>();
        snap->gridSize = c.size;
        snap->transform()->position(c.from);
        snap->SnapToGrid();
        EXPECT_EQ(snap->transform()->position(), c.to) << c.from << " on " << c.size;
    }
}

TEST_F(SmallBehavioursTest, TheGridPlacesChildrenColumnsFirstAndLeavesTheRest) {
    engine::GameObject* grid = Object("Grid");
    // The grid is inactive while it is filled, so the component does not arrange anything until
    // SetActive(true), when the children are there.
    grid->SetActive(false);
    std::vector<engine::Transform*> children;
    for (int i = 0; i < 5; ++i) {
        children.push_back(engine::GameObject::Create("Child", grid->transform())->transform());
        children.back()->position({50, 50, 50});
    }
    grid->AddComponent<lib::tuvo::GridWithTransformedChildren>();
    grid->SetActive(true);
    // Two columns by two rows, two units apart and centred on the origin: z runs through a column
    // before x moves on. The fifth child has no cell and keeps its place.
    const Vector3 expected[] = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, -1}, {1, 0, 1}, {50, 50, 50}};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(children[i]->position(), expected[i]) << "child " << i;

    engine::LogCapture log;
    // On an active object the component runs within AddComponent, so the warning is already logged
    // on the next line.
    auto* empty = Object("Empty")->AddComponent<lib::tuvo::GridWithTransformedChildren>();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "No child objects found to arrange in the grid."));
    empty->gridSize = {0, 2};
    engine::GameObject::Create("Child", empty->transform())->transform()->position({7, 7, 7});
    engine::Engine::Step(0.01f);
    EXPECT_EQ(empty->transform()->GetChild(0)->position(), Vector3(7, 7, 7)) << "no columns";
}

TEST_F(SmallBehavioursTest, ShowFpsCountsHalfSecondsAndShowsTheShortestRate) {
    auto* fps = Object("Fps")->AddComponent<ShowFps>();
    EXPECT_TRUE(fps->gameObject()->dontDestroyOnLoad());
    EXPECT_EQ(fps->boxRect.width, 192.0f);
    EXPECT_EQ(fps->boxRect.height, 64.0f);
    EXPECT_EQ(fps->style.fontSize, 52);

    // The rate is worked out only once more than half a second has gathered: 30 steps of 0.016 s
    // make 0.48 s, and the step of 0.04 s brings it to 0.52 s. 31 / 0.52 is 59.615, rounded to
    // 59.6, and the frame count then starts again from 0.
    for (int i = 0; i < 30; ++i) engine::Engine::Step(0.016f);
    EXPECT_EQ(fps->frameRate, 0.0) << "0.48 s is not more than half a second";
    engine::Engine::Step(0.04f);
    EXPECT_DOUBLE_EQ(fps->frameRate, 59.6) << "31 frames in 0.52 s";
    EXPECT_EQ(fps->Label().text, " 59.6fps");
    EXPECT_EQ(fps->frameCount, 0);

    engine::Screen::SetResolution(1280, 720);
    // 31 frames of 1/60 s take about 0.517 s, just past the half second, and a whole rate is shown
    // without a decimal.
    for (int i = 0; i < 31; ++i) engine::Engine::Step(1.0f / 60.0f);
    EXPECT_EQ(fps->Label().text, " 60fps");
    // The box is a tenth of the longer side on both screens: 1920 gives 192 and 1280 gives 128.
    EXPECT_EQ(fps->boxRect.width, 128.0f) << "laid out again for the new screen";
}

TEST_F(SmallBehavioursTest, FpsDisplaySmoothsTheFrameTime) {
    auto* display = Object()->AddComponent<lib::tuvo::FPSDisplay>();
    engine::Engine::Step(0.02f);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    // The smoothed time starts at 0 and moves a tenth of the way to the new frame time: 0.02 * 0.1
    // = 0.002.
    EXPECT_NEAR(display->deltaTime, 0.002f, 1e-6) << "a tenth of the way";
    // Set by hand so that the label does not depend on the smoothing: 0.0166 s is 16.6 ms, and 1 /
    // 0.0166 = 60.2 shows as 60.
    display->deltaTime = 0.0166f;
    const auto label = display->Label();
    EXPECT_EQ(label.text, "16.6 ms (60 fps)");
    // Integer division: 3840 / 50 gives 76, not 76.8.
    EXPECT_EQ(label.fontSize, 1920 * 2 / 50);
    EXPECT_EQ(label.rect.height, 38.0f);
}

TEST_F(SmallBehavioursTest, TheDeviceIsATabletOnlyWhenSquarishAndLarge) {
    using lib::tuvo::Extension::ScaleOnTableDevice::DeviceTypeChecker;
    using lib::tuvo::Extension::ScaleOnTableDevice::ENUM_Device_Type;
    struct Case {
        int w, h;
        float dpi;
        ENUM_Device_Type type;
    };
    // The size is the diagonal in pixels over the dpi: 1536 by 2048 has a diagonal of 2560, and
    // 2560 / 264 is about 9.7 inches. The third screen is over 23 inches but fails on its ratio of
    // 2.1. Without a dpi there is no size to work out, so the answer falls back to Phone.
    const Case cases[] = {{1080, 1920, 440, ENUM_Device_Type::Phone},   // 5 inches
                          {1536, 2048, 264, ENUM_Device_Type::Tablet},  // 9.7 inches
                          {1000, 2100, 100, ENUM_Device_Type::Phone},   // long and thin
                          {1536, 2048, 0, ENUM_Device_Type::Phone}};    // dpi unknown
    for (const Case& c : cases)
        EXPECT_EQ(DeviceTypeChecker::GetDeviceType(c.w, c.h, c.dpi), c.type) << c.w << "x" << c.h;

    engine::Screen::SetResolution(1536, 2048);
    engine::Screen::SetDpi(264);
    engine::GameObject* go = Object();
    go->transform()->localScale({2, 2, 2});
    go->AddComponent<lib::tuvo::Extension::ScaleOnTableDevice::ScaleOnIpadDevice>();
    EXPECT_EQ(go->transform()->localScale(), Vector3(2, 2, 2)) << "ratio 1 by default";
    // Back to the unknown density, so that the tablet's value does not stay set after this test.
    engine::Screen::SetDpi(0);
}

TEST_F(SmallBehavioursTest, ColoursFromHtmlTexts) {
    using lib::tuvo::Extension::ColorExtension;
    EXPECT_EQ(ColorExtension::GetColorFromHex("#0072B2"), engine::Color::FromHex("#0072B2"));
    // The short forms double each digit, so F80 is FF8800, and a fourth digit is the alpha.
    EXPECT_EQ(ColorExtension::GetColorFromHex("#F80"), engine::Color::FromHex("#FF8800"));
    EXPECT_EQ(ColorExtension::GetColorFromHex("#F808"), engine::Color::FromHex("#FF880088"));
    // Colour names are matched without regard to case.
    EXPECT_EQ(ColorExtension::GetColorFromHex("Teal"), engine::Color::FromHex("#008080"));
    // Hex digits need their leading #. Failure shows only as the clear colour, so a caller cannot
    // tell it from a text for that same colour.
    for (const char* bad : {"", "#12", "#GGHHII", "sky", "0072B2"})
        EXPECT_EQ(ColorExtension::GetColorFromHex(bad), engine::Color::clear()) << bad;
}

TEST_F(SmallBehavioursTest, FollowingAndHoldingAnAngle) {
    engine::GameObject* target = Object("Target");
    auto* follower = Object("Follower")->AddComponent<lib::tuvo::Tool::FollowTransform>();
    follower->following = target->transform();
    target->transform()->position({3, 1, 2});
    engine::Engine::Step(0.01f);
    EXPECT_EQ(follower->transform()->position(), Vector3(3, 1, 2));
    // The follower must notice that its target is gone and switch itself off rather than read a
    // destroyed transform.
    engine::Object::DestroyImmediate(target);
    engine::Engine::Step(0.01f);
    EXPECT_FALSE(follower->enabled()) << "nothing left to follow";

    engine::GameObject* parent = Object("Parent");
    auto* stay = engine::GameObject::Create("Child", parent->transform())
                     ->AddComponent<lib::tuvo::Tool::StayInAngle>();
    stay->eulerAngle = {0, 45, 0};
    // The parent turns by 90 degrees, yet the child's world angle must be back at 45 after the
    // step, so the held angle is not relative to the parent.
    parent->transform()->eulerAngles({0, 90, 0});
    engine::Engine::Step(0.01f);
    EXPECT_NEAR(stay->transform()->eulerAngles().y, 45.0f, 1e-3);
}

TEST_F(SmallBehavioursTest, TheRotaterTurnsAboutForwardInPhysicsSteps) {
    auto* rotater = Object()->AddComponent<lib::tuvo::Tool::Rotater>();
    engine::Engine::Step(0.1f);
    EXPECT_EQ(rotater->transform()->localEulerAngles(), Vector3(0, 0, 0)) << "off by default";
    rotater->StartRotate();
    rotater->SetSpeed(0.5f);
    for (int i = 0; i < 25; ++i) engine::Engine::Step(0.01f);  // 0.25 s: 12 steps of 0.02 s
    // The speed is in turns per second, so 0.5 * 360 * 0.24 s = 43.2 degrees. The last 0.01 s is
    // less than a whole physics step and does not turn it yet.
    EXPECT_NEAR(rotater->transform()->localEulerAngles().z, 0.5f * 360 * 0.24f, 1e-3);
    rotater->StopRotate();
    engine::Engine::Step(0.1f);
    EXPECT_NEAR(rotater->transform()->localEulerAngles().z, 43.2f, 1e-3);
}

TEST_F(SmallBehavioursTest, TheSnapperMovesOntoAColliderOfItsLayerOnly) {
    engine::GameObject* pad = Object("Pad");
    pad->layer(3);
    pad->transform()->position({5, 5, 0});
    pad->AddComponent<engine::PolygonCollider2D>()->SetPath(0, {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}});
    auto* snapper = Object("Piece")->AddComponent<lib::tuvo::SnapSystem::ObjectSnapper>();
    snapper->transform()->position({4.5f, 5.2f, 3});
    // snapLayer is a bit mask while layer is an index: the pad on layer 3 is matched by 1 << 3,
    // and 1 << 2 misses it although the piece is within its outline.
    snapper->snapLayer = 1 << 2;
    snapper->TrySnapToTarget();
    EXPECT_EQ(snapper->snappedTo(), nullptr);
    snapper->snapLayer = 1 << 3;
    snapper->TrySnapToTarget();
    EXPECT_EQ(snapper->snappedTo(), pad);
    // The piece takes the pad's whole position, so its own z of 3 is lost too.
    EXPECT_EQ(snapper->transform()->position(), Vector3(5, 5, 0));
    // The pad's right edge is at x = 6. A piece 0.05 outside it is still caught, while one 0.2
    // outside is not, so the search radius lies between the two.
    snapper->transform()->position({6.05f, 5, 0});
    snapper->TrySnapToTarget();
    EXPECT_EQ(snapper->snappedTo(), pad) << "the circle touches the outline";
    snapper->transform()->position({6.2f, 5, 0});
    snapper->TrySnapToTarget();
    EXPECT_EQ(snapper->snappedTo(), nullptr) << "forgotten when nothing is near";
}

TEST_F(SmallBehavioursTest, DisableRendererAndFindChild) {
    engine::GameObject* go = Object("Root");
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    go->AddComponent<lib::tuvo::Extension::Renderer::DisableRendererOnStart>();
    engine::GameObject* leaf = engine::GameObject::Create(
        "Leaf", engine::GameObject::Create("Branch", go->transform())->transform());
    engine::Engine::Step(0.01f);
    EXPECT_FALSE(renderer->enabled());
    // The name is a path from the given object. A grandchild is found through its parent's name,
    // and its bare name gives null, as there is no search of the lower levels.
    EXPECT_EQ(lib::tuvo::Extension::GetChildWithName(*go, "Branch/Leaf"), leaf);
    EXPECT_EQ(lib::tuvo::Extension::GetChildWithName(*go, "Leaf"), nullptr);
}

TEST_F(SmallBehavioursTest, SmoothVolumeWalksInStepsEveryTenthOfASecond) {
    auto* source = Object()->AddComponent<engine::AudioSource>();
    source->volume(0.5f);
    lib::tuvo::Extension::AudioSourceExtension::SmoothVolume(*source, 0.6f, 0.01f);
    EXPECT_NEAR(source->volume(), 0.52f, 1e-5) << "the first step at once";
    // Ten steps add up to a tenth of a second, enough for one more change of 0.02. The three
    // changes left from 0.54 to 0.6 fit well within the further second below.
    for (int i = 0; i < 10; ++i) engine::Engine::Step(0.01f);
    EXPECT_NEAR(source->volume(), 0.54f, 1e-5);
    for (int i = 0; i < 100; ++i) engine::Engine::Step(0.01f);
    EXPECT_FLOAT_EQ(source->volume(), 0.6f) << "set to the target when within the speed";
}

TEST_F(SmallBehavioursTest, ListsShuffleAndPickWithoutLosingElements) {
    using lib::tuvo::Extension::ListExtension;
    std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
    ListExtension::Shuffle(list);
    // The order after a shuffle is random, so a sorted copy is compared instead: equal contents
    // show that nothing was lost or doubled.
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));

    const auto three = ListExtension::GetRandomElements(list, 3);
    EXPECT_EQ(three.size(), 3u);
    for (int v : three) EXPECT_NE(std::find(list.begin(), list.end(), v), list.end());
    // Asking for 20 of 8 elements must give each one once, neither failing nor repeating any to
    // fill up.
    auto all = ListExtension::GetRandomElements(list, 20);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, sorted) << "the whole list when it is shorter";
}

TEST_F(SmallBehavioursTest, CameraSizesAndVisibility) {
    engine::GameObject* eye = Object("Camera");
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->orthographic(true);
    camera->orthographicSize(4);
    using lib::tuvo::Extension::CameraExtension;
    // The orthographic size is half the height, so 4 gives 8. The width follows the screen: 8 *
    // 1080 / 1920 = 4.5, and a range of 0.5 is half of the half width, 1.125.
    EXPECT_FLOAT_EQ(CameraExtension::GetHeightSize(*camera), 8.0f);
    EXPECT_NEAR(CameraExtension::GetWidthSize(*camera), 8.0f * 1080 / 1920, 1e-4);
    EXPECT_NEAR(CameraExtension::GetWidthPositionConvertedFromRange(*camera, 0.5f),
                8.0f * 1080 / 1920 * 0.25f, 1e-4);

    auto* cube = Object("Cube")->AddComponent<engine::MeshRenderer>();
    cube->mesh(engine::Mesh::Primitive("Cube"));
    struct Case {
        Vector3 at;
        bool visible;
    };
    // The view reaches 2.25 to the side and 4 up. The cube at x = 2.6 starts at 2.1 and is partly
    // inside, while the one at 3.0 starts at 2.5 and is outside. At y = 4.4 its lower edge is at
    // 3.9, still in view, and z = -5 is behind the camera.
    for (const Case& c : {Case{{0, 0, 5}, true}, Case{{0, 0, -5}, false}, Case{{2.6f, 0, 5}, true},
                          Case{{3.0f, 0, 5}, false}, Case{{0, 4.4f, 5}, true}}) {
        cube->transform()->position(c.at);
        EXPECT_EQ(CameraExtension::IsObjectVisible(*camera, *cube), c.visible) << c.at;
    }
}

}  // namespace
