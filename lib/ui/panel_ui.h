#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "lib/ui/ui_tween_manager2.h"

namespace lib::tuvo::UI::BaseUI {

// A screen: a component on a root object whose first child is the screen's content, shown and
// hidden by the animations below it with the ids "show" and "hide". The content is active
// from the start of a show until the end of the following hide.
class PanelUI : public engine::Component {
    ENGINE_COMPONENT(PanelUI)
  public:
    static constexpr const char* SHOW_TWEEN_ID = "show";
    static constexpr const char* HIDE_TWEEN_ID = "hide";

    // Single slots, set by the panel's owner; they keep their value after being raised.
    std::function<void()> onShowDone;
    // Raised when the hide set completes, before the content is deactivated.
    std::function<void()> onHideDone;

    // True from the start of a show until the start of a hide.
    bool IsShow() const { return isShow_; }

    // Activates the content and plays the show set (pausing a running hide); nothing when
    // already showing.
    virtual void SShow();
    // Plays the hide set (pausing a running show); nothing when not showing.
    virtual void HHide();
    // The content's activity alone: no animation, IsShow unchanged.
    void EnablePanel();
    void DisablePanel();

    engine::GameObject* content() const { return panelGroup.get(); }
    const Tween::UITweenManager2& showSet() const { return tmShow; }
    const Tween::UITweenManager2& hideSet() const { return tmHide; }

  protected:
    // Builds the content handle and both sets; derived panels that add to it run it first.
    void Awake() override { InitTween(); }
    void InitTween();
    virtual void OnShowDone();
    virtual void OnHideDone();

    engine::Ref<engine::GameObject> panelGroup;
    Tween::UITweenManager2 tmShow;
    Tween::UITweenManager2 tmHide;

  private:
    // The content, found on first need: an owner may hide a panel (the screen controller at
    // its own creation) before the panel itself has woken.
    engine::GameObject& Content();

    bool isShow_ = false;
};

}  // namespace lib::tuvo::UI::BaseUI
