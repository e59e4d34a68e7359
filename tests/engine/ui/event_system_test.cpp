/*
 * Feeds pointer input at screen pixels, lets a frame pass and checks which object receives it and
 * whether a button click comes out. Input is only queued by the feed calls and handled by the
 * event system during the next frame, so Press and Release run one frame each. The fixture puts
 * one button in the middle of the screen, and its listeners write to clicks_, which the tests
 * read. The cases vary what lies over the button, where the pointer is released and what state the
 * button is in.
 */
#include "engine/ui/event_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace engine::test {
namespace {

// Notes the press and release events its object receives.
class PointerProbe : public Component, public IPointerDownHandler, public IPointerUpHandler {
    ENGINE_COMPONENT(PointerProbe)
  public:
    std::vector<std::string> seen;
    void OnPointerDown(const PointerEventData&) override { seen.push_back("down"); }
    void OnPointerUp(const PointerEventData& e) override {
        // The cast drops the fraction, so a release at x = 900 reads "up@900".
        seen.push_back("up@" + std::to_string(static_cast<int>(e.position.x)));
    }
};

class ButtonTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        button_ = MakeButton("Play", root(), {0, 0});  // pixels 400..600 x 950..1050
    }
    Button* MakeButton(const char* name, Transform* parent, Vector2 at) {
        RectTransform* rt = Centred(name, parent, at, {200, 100});
        // The image gives the button a graphic that the pointer can hit.
        rt->gameObject()->AddComponent<Image>();
        auto* b = rt->gameObject()->AddComponent<Button>();
        // The listener keeps the name pointer, not a copy of the text, so callers must pass a
        // string that outlives the button, such as a literal.
        b->onClick.AddListener([this, name] { clicks_.push_back(name); });
        return b;
    }
    void Press(float x, float y) {
        Input::FeedPointerDown(x, y);
        Frames(1);
    }
    void Release(float x, float y) {
        Input::FeedPointerUp(x, y);
        Frames(1);
    }
    void Tap(float x, float y) {
        Press(x, y);
        Release(x, y);
    }

    Button* button_ = nullptr;
    std::vector<std::string> clicks_;
};

TEST_F(ButtonTest, PressAndReleaseInsideClicksOnce) {
    Tap(500, 1000);
    EXPECT_EQ(clicks_, std::vector<std::string>{"Play"});
    Frames(3);
    EXPECT_EQ(clicks_.size(), 1u);

    // Both within one frame still count.
    Input::FeedPointerDown(410, 960);
    // Press and release lie 180 pixels apart, near opposite corners, but both are inside the
    // button; a click needs the same object, not the same point.
    Input::FeedPointerUp(590, 1040);
    Frames(1);
    EXPECT_EQ(clicks_.size(), 2u);
}

TEST_F(ButtonTest, ReleasingElsewhereOrPressingElsewhereIsNoClick) {
    Press(500, 1000);
    Input::FeedPointerMove(700, 1000);
    Frames(1);
    Release(700, 1000);
    Press(700, 1000);
    Release(500, 1000);
    Tap(600, 1000);  // the right edge belongs to the neighbour, not to the button
    EXPECT_TRUE(clicks_.empty());
}

TEST_F(ButtonTest, ACoveringGraphicTakesThePointerUnlessItIsNoRaycastTarget) {
    // The cover spans 0..1000 x 850..1150 and so hides the whole button.
    RectTransform* cover = Centred("Cover", root(), {0, 0}, {1000, 300});
    auto* image = cover->gameObject()->AddComponent<Image>();
    Tap(500, 1000);
    EXPECT_TRUE(clicks_.empty()) << "later siblings lie on top";

    image->raycastTarget = false;
    Tap(500, 1000);
    EXPECT_EQ(clicks_.size(), 1u);

    // Switched back on first, so that only the inactive object can explain why the next tap gets
    // through.
    image->raycastTarget = true;
    cover->gameObject()->SetActive(false);
    Tap(500, 1000);
    EXPECT_EQ(clicks_.size(), 2u);
}

TEST_F(ButtonTest, AHigherCanvasIsOnTopWhateverTheSceneOrder) {
    auto* overlay = GameObject::Create("Overlay")->AddComponent<Canvas>();
    overlay->scaleMode = CanvasScaleMode::ConstantPixelSize;
    overlay->gameObject()->AddComponent<RectTransform>();
    Centred("Shade", overlay->transform(), {0, 0}, {1000, 2000})
        ->gameObject()
        ->AddComponent<Image>();
    Tap(500, 1000);
    EXPECT_TRUE(clicks_.empty());

    // Until here the canvas created later won; a higher sorting order must outweigh that.
    canvas_->sortingOrder = 1;
    Tap(500, 1000);
    EXPECT_EQ(clicks_.size(), 1u);
}

TEST_F(ButtonTest, ALabelOnTheButtonPassesTheTapToIt) {
    RectTransform* label = Centred("Label", button_->transform(), {0, 0}, {150, 40});
    label->gameObject()->AddComponent<Text>()->text = "Play";
    // The ray hits the label, not the button, so the click has to find its handler further up the
    // hierarchy.
    ASSERT_EQ(EventSystem::Raycast({500, 1000})->gameObject(), label->gameObject());
    Tap(500, 1000);
    EXPECT_EQ(clicks_.size(), 1u);
}

TEST_F(ButtonTest, ANonInteractableOrDisabledButtonRaisesNothing) {
    button_->interactable = false;
    Tap(500, 1000);
    // Restored so that the second tap tests the disabled component alone.
    button_->interactable = true;
    button_->enabled(false);
    Tap(500, 1000);
    EXPECT_TRUE(clicks_.empty());
}

TEST_F(ButtonTest, ReleaseGoesToThePressedObjectWherever) {
    auto* probe = button_->gameObject()->AddComponent<PointerProbe>();
    Press(500, 1000);
    Release(900, 100);
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"down", "up@900"}));
}

TEST_F(ButtonTest, AButtonDestroyedWhilePressedIsNoTrouble) {
    Press(500, 1000);
    // button_ dangles once the frame below has run, so nothing may use it afterwards.
    Object::Destroy(button_->gameObject());
    Frames(1);
    Release(500, 1000);
    EXPECT_TRUE(clicks_.empty());
}

}  // namespace
}  // namespace engine::test
