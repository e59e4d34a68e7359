#include "engine/ui/horizontal_layout_group.h"

#include <gtest/gtest.h>

#include "ui_fixture.h"

namespace engine::test {
namespace {

struct Row {
    TextAnchor alignment;
    // Screen rectangles of the three active children.
    Rect first, second, third;
};

// A 500 × 100 group in the middle of the screen (pixels 250..750 × 950..1050) with padding
// 10 left and right, 5 top and bottom, 20 between children of 100 × 50, 60 × 80 (pivot in a
// corner) and 40 × 40, and an inactive child between them that takes no room.
class LayoutTest : public UiTest, public ::testing::WithParamInterface<Row> {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        RectTransform* groupRect = Centred("Badges", root(), {0, 0}, {500, 100});
        group_ = groupRect->gameObject()->AddComponent<HorizontalLayoutGroup>();
        group_->spacing = 20;
        group_->padding = {10, 10, 5, 5};
        Transform* g = groupRect->transform();
        a_ = Centred("A", g, {300, 300}, {100, 50});
        b_ = Box("B", g, {1, 1}, {1, 1}, {0, 0}, {-7, 3}, {60, 80});
        Centred("Hidden", g, {0, 0}, {999, 999})->gameObject()->SetActive(false);
        c_ = Centred("C", g, {0, 0}, {40, 40});
    }
    HorizontalLayoutGroup* group_ = nullptr;
    RectTransform *a_ = nullptr, *b_ = nullptr, *c_ = nullptr;
};

TEST_P(LayoutTest, LinesUpActiveChildrenInsideThePadding) {
    group_->childAlignment = GetParam().alignment;
    group_->SetLayout();
    EXPECT_EQ(*a_->ScreenRect(), GetParam().first);
    EXPECT_EQ(*b_->ScreenRect(), GetParam().second);
    EXPECT_EQ(*c_->ScreenRect(), GetParam().third);
}

INSTANTIATE_TEST_SUITE_P(
    Alignments, LayoutTest,
    ::testing::Values(
        // Row width 100 + 20 + 60 + 20 + 40 = 240 of 480 inside the padding, 90 high.
        Row{TextAnchor::UpperLeft, {260, 995, 100, 50}, {380, 965, 60, 80}, {460, 1005, 40, 40}},
        Row{TextAnchor::MiddleCenter, {380, 975, 100, 50}, {500, 960, 60, 80}, {580, 980, 40, 40}},
        Row{TextAnchor::LowerRight, {500, 955, 100, 50}, {620, 955, 60, 80}, {700, 955, 40, 40}}),
    [](const auto& info) {
        return "Anchor" + std::to_string(static_cast<int>(info.param.alignment));
    });

TEST_F(LayoutTest, ANewChildIsPlacedByTheNextFrame) {
    RectTransform* d = Centred("D", group_->transform(), {0, 0}, {30, 30});
    Frames(1);
    EXPECT_EQ(*d->ScreenRect(), Rect(520, 1015, 30, 30));
    c_->gameObject()->SetActive(false);
    Frames(1);
    EXPECT_EQ(d->ScreenRect()->x, 460) << "it moves up into the room of the hidden one";
}

}  // namespace
}  // namespace engine::test
