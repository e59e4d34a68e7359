/*
 * Checks how opacity reaches what is drawn: fade tweens on images and labels, and canvas groups
 * that fade their whole subtree. A tween writes the alpha of its target, while a group leaves the
 * colours below it alone and only enters the product that drawnAlpha returns. The clamping of an
 * image's fill amount is tested here as well.
 */
#include <gtest/gtest.h>

#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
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
    // Thirty frames of 1/60 s make up the 0.5 s of both tweens, so they have reached their end
    // values.
    Frames(30, 1.0f / 60);
    EXPECT_EQ(image->color, Color(1, 0.5f, 0, 0));
    EXPECT_FLOAT_EQ(label->color.a, 0.25f);
    EXPECT_EQ(label->color.r, 0);
}

TEST_F(UiTest, FillAmountStaysBetweenEmptyAndFull) {
    auto* image = Centred("Bar", root(), {0, 0}, {10, 10})->gameObject()->AddComponent<Image>();
    EXPECT_EQ(image->fillAmount(), 1);
    // Values outside 0 to 1 are clamped by the setter: -0.5 reads back as 0 and 7 as 1.
    image->fillAmount(-0.5f);
    EXPECT_EQ(image->fillAmount(), 0);
    image->fillAmount(0.3f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.3f);
    image->fillAmount(7);
    EXPECT_EQ(image->fillAmount(), 1);
}

TEST_F(UiTest, CanvasGroupsFadeEverythingBelowThemTogether) {
    RectTransform* screen = Centred("Screen", root(), {0, 0}, {100, 100});
    RectTransform* card = Centred("Card", screen->transform(), {0, 0}, {50, 50});
    auto* outer = screen->gameObject()->AddComponent<CanvasGroup>();
    auto* inner = card->gameObject()->AddComponent<CanvasGroup>();
    auto* label = Centred("Title", card->transform(), {0, 0}, {10, 10})->gameObject()->AddComponent<Text>();
    label->color = Color(0, 0, 0, 0.5f);
    inner->alpha(0.5f);
    // The label's own 0.5 times the inner group's 0.5 times the outer group's 1 gives 0.25.
    EXPECT_FLOAT_EQ(label->drawnAlpha(), 0.25f);
    inner->enabled(false);
    EXPECT_FLOAT_EQ(label->drawnAlpha(), 0.5f) << "a disabled group does not count";
    Tween::Fade(outer, 0, 0.5f);  // the first fadeable of a screen's content
    Frames(30, 1.0f / 60);
    EXPECT_EQ(label->drawnAlpha(), 0.0f);
    EXPECT_EQ(label->color.a, 0.5f) << "the label's own colour is left alone";
    outer->alpha(3);
    EXPECT_EQ(outer->alpha(), 1.0f);
}

}  // namespace
}  // namespace engine::test
