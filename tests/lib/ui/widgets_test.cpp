/*
 * Covers the small interface widgets: buttons, tabs, text reveal, an event on enable and
 * stretching. Taps go straight to the click handler and time moves in chosen steps, so locks and
 * reveals are checked at known moments. Several widgets read their fields when they are enabled,
 * so the tests build them on an inactive object, fill in the fields and then activate it. The tabs
 * are built from a JSON template instead, which also tests how references between objects are
 * bound.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/templates/instantiate.h"
#include "engine/templates/object_template.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "lib/ui/widgets/animate_text.h"
#include "lib/ui/widgets/push_event_on_enable.h"
#include "lib/ui/widgets/ui_button.h"
#include "lib/ui/widgets/ui_button_scale.h"
#include "lib/ui/widgets/ui_button_tab.h"
#include "lib/ui/widgets/ui_button_toggle.h"
#include "lib/ui/widgets/ui_stretch.h"
#include "lib/ui/widgets/ui_tab_manager.h"
#include "panel_fixture.h"

namespace {

using namespace lib::tuvo::UI;

class WidgetsTest : public PanelFixture {
  protected:
    // Calls the handler directly with empty event data, so no hit testing or event routing takes
    // part.
    static void Tap(engine::IPointerClickHandler* handler) { handler->OnPointerClick({}); }
    engine::LogCapture log;
};

// The lock belongs to the button: B accepts a tap at 0.3 s while A, tapped at 0 s, refuses its
// second one.
TEST_F(WidgetsTest, EachButtonTakesOneTapPerHalfSecond) {
    auto* a = engine::GameObject::Create("A")->AddComponent<Button::UIButton>();
    auto* b = engine::GameObject::Create("B")->AddComponent<Button::UIButton>();
    int clicksA = 0, clicksB = 0;
    a->onClick.AddListener([&] { ++clicksA; });
    b->onClick.AddListener([&] { ++clicksB; });
    Tap(a);
    engine::Engine::Step(0.3f);
    Tap(a);
    Tap(b);
    EXPECT_EQ(clicksA, 1);
    EXPECT_EQ(clicksB, 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Normal, "Click chậm thôi: A"), 1);
    engine::Engine::Step(0.25f);  // 0.55 s after the first tap on A
    Tap(a);
    EXPECT_EQ(clicksA, 2);
}

// Keeps the state in a plain bool so a test can read it. Wire fills the two look groups, which a
// scene would set as fields.
class Switch : public Button::UIButtonToggle {
    ENGINE_COMPONENT(Switch)
  public:
    bool on = false;
    void InverseState() override { on = !on; }
    bool GetCurrentState() override { return on; }
    void Wire(engine::GameObject* active, engine::GameObject* inactive) {
        activeGroup = active;
        deactiveGroup = inactive;
    }
};

TEST_F(WidgetsTest, AToggleShowsTheLookOfItsStateAndTurnsItOverOnATap) {
    auto* root = engine::GameObject::Create("Sound");
    auto* onLook = engine::GameObject::Create("On", root->transform());
    auto* offLook = engine::GameObject::Create("Off", root->transform());
    // Inactive while the component is added and wired, since enabling is what first applies the
    // look and needs both groups by then.
    root->SetActive(false);
    auto* toggle = root->AddComponent<Switch>();
    toggle->Wire(onLook, offLook);
    root->SetActive(true);  // shown as it is when enabled
    EXPECT_FALSE(onLook->activeSelf());
    EXPECT_TRUE(offLook->activeSelf());
    int clicks = 0;
    // The click event is still raised as on a plain button, besides the change of state.
    toggle->onClick.AddListener([&] { ++clicks; });
    Tap(toggle);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(toggle->on);
    EXPECT_TRUE(onLook->activeSelf());
    EXPECT_FALSE(offLook->activeSelf());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Normal, "Click Toggle"));
}

TEST_F(WidgetsTest, AScaleButtonPlaysTheSharedPressClipFromItsStart) {
    // The clip is a real resource of the project, so the root must point there before the
    // component is added and loads it.
    engine::Resources::SetRoot(std::string(CUPSLIDE_SOURCE_DIR) + "/resources");
    auto* go = engine::GameObject::Create("Play");
    auto* press = go->AddComponent<Button::UIButtonScale>();
    auto* player = go->GetComponent<engine::Animation>();
    // The object was created without a player, so finding one here shows that the button adds it
    // and sets it up.
    ASSERT_NE(player, nullptr) << "a clip player is added";
    ASSERT_NE(player->clip, nullptr);
    EXPECT_EQ(player->clip->name(), Button::UIButtonScale::kClip);
    EXPECT_FALSE(player->playAutomatically);
    EXPECT_FALSE(player->isPlaying());
    Tap(press);
    // One frame takes the clip off its start, so the scale has left 1 and the restart below has
    // something to undo.
    Frames(1);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_LT(go->transform()->localScale().x, 1.0f) << "pressed in";
    Tap(press);  // no guard: starts over
    // Compared exactly, since a restart sets the time to zero with no frame stepped in between.
    EXPECT_EQ(player->time(), 0.0f);
    // Sixteen frames make one second, by when the scale is back at 1.
    Frames(16);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1.0f);
}

// Two tabs built from a template, as a scene holds them.
class TabsTest : public WidgetsTest {
  protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        // Yields two sibling objects, a tab and its page, joined by a comma. The text is therefore
        // valid only inside a children array, not as a template by itself.
        auto tab = [](const char* n) {
            return std::string(R"({"name": "Tab)") + n + R"(", "components": [{"type": "UIButtonTab",
                "fields": {"activeButton": "@Selected"}}], "children": [{"name": "Selected"}]},
                {"name": "Page)" + n + R"("})";
        };
        // A value beginning with "@" names an object of the template. Both tabs call their look
        // "Selected", so that reference has to resolve within its own tab, while the manager
        // reaches tabs and pages by their distinct names.
        const std::string text = R"({"name": "Tabs", "components": [{"type": "UITabManager",
            "fields": {"tabs": [
              {"uiButton": "@Tab0", "tabContents": ["@Page0"]},
              {"uiButton": "@Tab1", "tabContents": ["@Page1"]}]}}],
            "children": [)" + tab("0") + "," + tab("1") + "]}";
        template_ = engine::ObjectTemplate::FromText(text, "tabs");
        ASSERT_NE(template_, nullptr);
        root = engine::Instantiate(*template_);
        manager = root->GetComponent<Tab::UITabManager>();
        for (int i = 0; i < 2; ++i) {
            // The index is captured by value, as the loop variable is gone when the event comes.
            // Listeners added here still hear the initial selection, because it is made in the
            // first frame and not during Instantiate.
            manager->tabs[i].onClick.AddListener([this, i] { selections.push_back(i); });
            buttons.push_back(manager->tabs[i].uiButton.get());
        }
    }
    bool Selected(int i) const {
        // A path of names from the root, for example "Tab1/Selected". Find's result is used
        // unchecked, so the names must match those in the template.
        return root->transform()->Find("Tab" + std::to_string(i) + "/Selected")->gameObject()->activeSelf();
    }
    bool PageShown(int i) const {
        return root->transform()->Find("Page" + std::to_string(i))->gameObject()->activeSelf();
    }

    std::shared_ptr<engine::ObjectTemplate> template_;
    engine::GameObject* root = nullptr;
    Tab::UITabManager* manager = nullptr;
    std::vector<Tab::UIButtonTab*> buttons;
    // Tab indices in the order they were selected, so a repeated or missing event shows up as well
    // as a wrong one.
    std::vector<int> selections;
};

TEST_F(TabsTest, TheFirstTabStartsSelectedAndATapSelectsAnother) {
    // The first frame makes the initial selection; before it the list would be empty.
    Frames(1);
    EXPECT_EQ(selections, std::vector<int>({0}));
    EXPECT_TRUE(Selected(0));
    EXPECT_TRUE(PageShown(0));
    EXPECT_FALSE(Selected(1));
    EXPECT_FALSE(PageShown(1));

    // Scenes bind handlers by method name, so the string must keep matching a method the component
    // exposes.
    ASSERT_TRUE(buttons[1]->CallMethod("OnClick")) << "bound by name in the scene";
    EXPECT_EQ(selections, std::vector<int>({0, 1}));
    EXPECT_FALSE(Selected(0));
    EXPECT_FALSE(PageShown(0));
    EXPECT_TRUE(PageShown(1));
    engine::Engine::Step(0.1f);
    // 0.1 s after the accepted tap, so it is refused and the list stays as it was.
    buttons[1]->OnClick();  // within this tab's 0.2 s lock
    EXPECT_EQ(selections, std::vector<int>({0, 1}));
    buttons[0]->OnClick();  // another tab has a lock of its own
    EXPECT_EQ(selections, std::vector<int>({0, 1, 0}));
}

TEST_F(TabsTest, AButtonOfNoTabDeselectsEveryTab) {
    Frames(1);
    auto* stranger = engine::GameObject::Create("Stranger")->AddComponent<Tab::UIButtonTab>();
    // Drops the initial selection, so anything found in the list afterwards comes from the
    // stranger.
    selections.clear();
    manager->ClickTab(stranger);
    EXPECT_TRUE(selections.empty());
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(Selected(i));
        EXPECT_FALSE(PageShown(i));
    }
}

// Holds one label with its reveal component and samples what the label shows in steps of 0.2 s.
class AnimateTextTest : public WidgetsTest {
  protected:
    // Left inactive on return: the reveal starts on enable and needs prefix and text by then, so a
    // test activates the object itself.
    void Make(const std::string& prefix, const std::string& text) {
        object = engine::GameObject::Create("Score");
        object->SetActive(false);
        label = object->AddComponent<engine::Text>();
        auto* reveal = object->AddComponent<Text::AnimateText>();
        reveal->prefix = prefix;
        reveal->textToAnimate = text;
    }
    // What the label shows at each 0.2 s step from now on.
    std::vector<std::string> Steps(int n) {
        // The first entry is the label before any step, so n steps give n + 1 entries.
        std::vector<std::string> shown{label->text};
        for (int i = 0; i < n; ++i) {
            engine::Engine::Step(0.2f);
            shown.push_back(label->text);
        }
        return shown;
    }
    engine::GameObject* object = nullptr;
    engine::Text* label = nullptr;
};

TEST_F(AnimateTextTest, RevealsACharacterEveryStepAndKeepsTheWholeText) {
    Make("Score", "123");
    object->SetActive(true);
    // Three characters need three steps, and the two steps after that must leave the finished text
    // alone.
    EXPECT_EQ(Steps(5),
              std::vector<std::string>({"Score", "Score1", "Score12", "Score123", "Score123",
                                        "Score123"}));
    engine::Time::timeScale(0.0f);  // real time: a paused game does not stop it
    // Switching off and on is what starts a new reveal; the label goes from "Score123" back to
    // "Score".
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(Steps(3), std::vector<std::string>({"Score", "Score1", "Score12", "Score123"}));
    engine::Time::timeScale(1.0f);
}

TEST_F(AnimateTextTest, DisablingFreezesTheLabelAndEnablingRestartsFromThePrefix) {
    Make("Score", "123");
    object->SetActive(true);
    Steps(1);
    object->SetActive(false);
    // Time goes on while the object is off, yet the label keeps the one character it had reached.
    EXPECT_EQ(Steps(3), std::vector<std::string>({"Score1", "Score1", "Score1", "Score1"}));
    object->SetActive(true);
    // Checked without a step, so the prefix is back as soon as the object is enabled.
    EXPECT_EQ(label->text, "Score");
}

TEST_F(AnimateTextTest, AnEmptyTextShowsThePrefixAndAWholeCharacterPerStep) {
    Make("Go", "");
    object->SetActive(true);
    EXPECT_EQ(Steps(2), std::vector<std::string>({"Go", "Go", "Go"}));
    // Creates a second object, and object and label now point to it; the first one is no longer
    // observed.
    Make("", "chậm");
    object->SetActive(true);
    // The accented letter takes more than one byte in UTF-8. Advancing by bytes would show a
    // broken character and need more than four steps.
    EXPECT_EQ(Steps(4), std::vector<std::string>({"", "c", "ch", "chậ", "chậm"}));
}

TEST_F(WidgetsTest, PushEventOnEnableRaisesEachTimeTheObjectWakes) {
    auto* go = engine::GameObject::Create("Banner");
    go->SetActive(false);
    auto* push = go->AddComponent<BaseUI::PushEventOnEnable>();
    int raised = 0;
    // Attached while the object is still inactive, so the first activation is counted too: on,
    // off, on gives 2.
    push->onEnable.AddListener([&] { ++raised; });
    go->SetActive(true);
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(raised, 2);
}

TEST_F(WidgetsTest, StretchFillsTheParent) {
    auto* parent = engine::GameObject::Create("Parent");
    parent->AddComponent<engine::RectTransform>()->sizeDelta = {300, 200};
    auto* go = engine::GameObject::Create("Fill", parent->transform());
    auto* rect = go->AddComponent<engine::RectTransform>();
    // The offset and the corner pivot start away from the expected result, so Stretch has to reset
    // them and cannot pass by leaving them alone.
    rect->anchoredPosition = {12, 5};
    rect->pivot = {0, 1};
    go->AddComponent<Anchor::UiStretch>()->Stretch();
    EXPECT_EQ(rect->anchorMin, engine::Vector2(0, 0));
    EXPECT_EQ(rect->anchorMax, engine::Vector2(1, 1));
    EXPECT_EQ(rect->pivot, engine::Vector2(0.5f, 0.5f));
    // With the anchors on the parent's corners, zero offsets put the edges on the parent's edges,
    // which gives the 300 by 200 below.
    EXPECT_EQ(rect->offsetMin(), engine::Vector2(0, 0));
    EXPECT_EQ(rect->offsetMax(), engine::Vector2(0, 0));
    EXPECT_EQ(rect->rect().size(), engine::Vector2(300, 200));
}

}  // namespace
