#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event_list.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "lib/ui/widgets/ui_button_tab.h"

namespace lib::tuvo::UI::Tab {

// Tabs of which one is selected: a tab's button shows its selected look and its contents are
// active only while it is the selected one. The first tab starts selected.
class UITabManager : public engine::Component {
    ENGINE_COMPONENT(UITabManager)
  public:
    struct Tab {
        engine::Ref<UIButtonTab> uiButton;
        std::vector<engine::Ref<engine::GameObject>> tabContents;
        // Raised when this tab becomes the selected one.
        engine::EventList onClick;

        void Serialize(engine::Fields& f);
    };

    std::vector<Tab> tabs;

    // Selects the tab of `uiButton`; a button of no tab deselects them all.
    void ClickTab(UIButtonTab* uiButton);

    void Serialize(engine::Fields& f) override;

  protected:
    void Awake() override;
    void Start() override { ClickTab(tabs.at(0).uiButton.get()); }
};

}  // namespace lib::tuvo::UI::Tab
