#include <gtest/gtest.h>

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace engine::test {
namespace {

TEST_F(UiTest, FadeTweensChangeOnlyTheAlphaOfImagesAndLabels) {
    auto* image = Centred("Badge", root(), {0, 0}, {10, 10})->gameObject()->AddComponent<Image>();
    auto* label = Centred("Count", root(), {0, 0}, {10, 10})->gameObject()->AddComponent<Text>();
    image->color = Color(1, 0.5f, 0, 1);
    label->color = Color::black();
    Tween::Fade(image, 0, 0.5f);
    Tween::Fade(label, 0.25f, 0.5f);
    Frames(30, 1.0f / 60);
    EXPECT_EQ(image->color, Color(1, 0.5f, 0, 0));
    EXPECT_FLOAT_EQ(label->color.a, 0.25f);
    EXPECT_EQ(label->color.r, 0);
}

TEST_F(UiTest, FillAmountStaysBetweenEmptyAndFull) {
    auto* image = Centred("Bar", root(), {0, 0}, {10, 10})->gameObject()->AddComponent<Image>();
    EXPECT_EQ(image->fillAmount(), 1);
    image->fillAmount(-0.5f);
    EXPECT_EQ(image->fillAmount(), 0);
    image->fillAmount(0.3f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.3f);
    image->fillAmount(7);
    EXPECT_EQ(image->fillAmount(), 1);
}

}  // namespace
}  // namespace engine::test
