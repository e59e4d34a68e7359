/*
 * Checks how anchors, pivot, position and size turn into a pixel rectangle on a screen of 1000 x
 * 2000 with y growing upwards. A table covers single rectangles right under the canvas; the other
 * tests add canvas scaling, nesting, corner offsets and rectangles without a canvas. ScreenRect
 * includes the scale and local position of the transforms, LayoutRect leaves them out, and
 * ScreenRect is empty when no unbroken chain of rectangles leads up to a canvas.
 */
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/component_registry.h"
#include "ui_fixture.h"

namespace engine::test {
namespace {

// The expected rectangle is x, y, width and height, with x and y at the lower left corner. The
// text in what also becomes part of the test name, so it must be unique and made of letters,
// digits or underscores.
struct Placement {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, position, size;
    Rect expected;
};

class RectPlacementTest : public UiTest, public ::testing::WithParamInterface<Placement> {};

TEST_P(RectPlacementTest, LandsWhereItsAnchorsAndOffsetsSay) {
    const Placement& p = GetParam();
    RectTransform* rt = Box(p.what, root(), p.anchorMin, p.anchorMax, p.pivot, p.position, p.size);
    const auto rect = rt->ScreenRect();
    // Stops here on an empty result, since the next line dereferences it.
    ASSERT_TRUE(rect);
    EXPECT_EQ(*rect, p.expected);
    EXPECT_EQ(rt->rect().size(), p.expected.size()) << "one pixel per unit";
}

// The size is added to the span between the anchors: Stretched is 1000 - 20 = 980 wide and 2000 -
// 40 = 1960 high. The pivot then says which point of the rectangle sits on the anchor:
// OffCentrePivot starts at 500 - 0.25 · 100 = 475 and 1000 - 0.75 · 40 = 970.
INSTANTIATE_TEST_SUITE_P(
    Anchors, RectPlacementTest,
    ::testing::Values(
        Placement{"Centre",
                  {0.5f, 0.5f},
                  {0.5f, 0.5f},
                  {0.5f, 0.5f},
                  {0, 0},
                  {100, 50},
                  {450, 975, 100, 50}},
        Placement{
            "Stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {10, 20, 980, 1960}},
        Placement{"TopLeft", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}, {10, 1930, 100, 50}},
        Placement{"BottomBar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {-100, 80}, {50, 30, 900, 80}},
        Placement{"RightEdge",
                  {1, 0.5f},
                  {1, 0.5f},
                  {1, 0.5f},
                  {-5, 0},
                  {200, 100},
                  {795, 950, 200, 100}},
        Placement{"OffCentrePivot",
                  {0.5f, 0.5f},
                  {0.5f, 0.5f},
                  {0.25f, 0.75f},
                  {0, 0},
                  {100, 40},
                  {475, 970, 100, 40}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(UiTest, CanvasScalesTheReferenceResolutionToTheScreen) {
    canvas_->scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    canvas_->referenceResolution = {500, 1000};
    RectTransform* rt = Centred("Badge", root(), {10, 0}, {100, 50});
    // Both sides of the screen are twice the reference, so one unit is two pixels. The centre
    // moves to 500 + 20 = 520, and half of the 200 pixels to its left gives 420.
    EXPECT_EQ(*rt->ScreenRect(), Rect(420, 950, 200, 100));
    RectTransform* bar = Box("Bar", root(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40});
    EXPECT_EQ(bar->rect().size(), Vector2(480, 960)) << "in canvas units";

    // Matching halfway between a doubled width and an unchanged height scales by sqrt(2).
    canvas_->referenceResolution = {500, 2000};
    canvas_->matchWidthOrHeight = 0.5f;
    EXPECT_NEAR(canvas_->PixelsPerUnit({1000, 2000}), std::sqrt(2.0f), 1e-5);
    EXPECT_NEAR(rt->ScreenRect({1000, 2000})->width, 100 * std::sqrt(2.0f), 1e-3);
}

TEST_F(UiTest, ChildrenFollowTheirParentsRectangleTransformOffsetAndScale) {
    RectTransform* panel = Box("Panel", root(), {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50});
    RectTransform* fill =
        Box("Fill", panel->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    EXPECT_EQ(*fill->ScreenRect(), Rect(10, 1930, 100, 50));

    // A scale tween on the panel grows it about its pivot, and everything in it.
    panel->transform()->localScale({2, 2, 1});
    // The pivot is the top left corner at (10, 1980), which stays put, so the doubled height
    // pushes the lower edge from 1930 down to 1880.
    EXPECT_EQ(*panel->ScreenRect(), Rect(10, 1880, 200, 100));
    fill->anchoredPosition = {10, 0};
    // The offset of 10 units counts double inside the scaled panel: 10 + 20 = 30.
    EXPECT_EQ(*fill->ScreenRect(), Rect(30, 1880, 200, 100)) << "offsets scale with the parent";

    // A move tween on the transform shifts the laid-out place.
    panel->transform()->localPosition({5, -5, 0});
    EXPECT_EQ(*panel->ScreenRect(), Rect(15, 1875, 200, 100));

    // The layout alone still puts both where no tween had moved or scaled them.
    const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    EXPECT_EQ(*panel->LayoutRect(screen), Rect(10, 1930, 100, 50));
    EXPECT_EQ(*fill->LayoutRect(screen), Rect(20, 1930, 100, 50));
}

TEST_F(UiTest, SettingOffsetsKeepsTheOtherCornerAndCanFillTheParent) {
    // The upper corner's offset is position plus (1 - pivot) times size: 7 - 15 = -8 and 3 + 5.5 =
    // 8.5. Setting the lower corner must change both position and size to keep it there.
    RectTransform* rt = Box("Panel", root(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {7, 3}, {-30, 11});
    const Vector2 keptMax = rt->offsetMax();
    rt->offsetMin({4, 6});
    EXPECT_EQ(rt->offsetMin(), Vector2(4, 6));
    EXPECT_EQ(rt->offsetMax(), keptMax);
    rt->offsetMin({0, 0});
    rt->offsetMax({0, 0});
    EXPECT_EQ(rt->sizeDelta, Vector2(0, 0));
    EXPECT_EQ(rt->anchoredPosition, Vector2(0, 0));
    // With anchors at the parent's corners, zero offsets mean the same rectangle as the parent.
    EXPECT_EQ(*rt->ScreenRect(), Rect(0, 0, 1000, 2000));
}

TEST_F(UiTest, ARectangleOutsideACanvasHasNoScreenPlace) {
    auto* loose = GameObject::Create("Loose")->AddComponent<RectTransform>();
    EXPECT_FALSE(loose->ScreenRect());
    EXPECT_EQ(loose->rootCanvas(), nullptr);
    // A plain object between the canvas and the rectangle breaks the chain too.
    GameObject* plain = GameObject::Create("Plain", root());
    RectTransform* inside = Centred("Inside", plain->transform(), {0, 0}, {10, 10});
    EXPECT_FALSE(inside->ScreenRect());
    EXPECT_EQ(Centred("Direct", root(), {0, 0}, {10, 10})->rootCanvas(), canvas_);
}

TEST_F(UiTest, ACanvasAlwaysHasItsOwnRectangle) {
    // No RectTransform is added by hand here; the canvas has to bring its own, or its children
    // would have nothing to be laid out in.
    auto* bare = GameObject::Create("Bare")->AddComponent<Canvas>();
    bare->scaleMode = CanvasScaleMode::ConstantPixelSize;
    ASSERT_TRUE(bare->GetComponent<RectTransform>());
    RectTransform* rt = Centred("Box", bare->transform(), {0, 0}, {10, 10});
    EXPECT_EQ(*rt->ScreenRect(), Rect(495, 995, 10, 10));
}

// Needs no screen or canvas, so it runs without the fixture. Each component must be found by its
// full name, library prefix included.
TEST(UiRegistryTest, UiComponentsAreRegisteredUnderTheEngineLibrary) {
    for (const char* full : {"engine.Canvas", "engine.RectTransform", "engine.Image", "engine.Text",
                             "engine.Button", "engine.EventSystem", "engine.HorizontalLayoutGroup"})
        EXPECT_TRUE(ComponentRegistry::Find("engine", full)) << full;
}

}  // namespace
}  // namespace engine::test
