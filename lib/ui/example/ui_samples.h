#pragma once

#include "lib/ui/panel_ui.h"

namespace lib::tuvo::UI::BaseUI::Example {

// Sample panels for the example controller: plain panels, each its own class.
class UISample1 : public PanelUI {
    ENGINE_COMPONENT(UISample1)
};
class UISample2 : public PanelUI {
    ENGINE_COMPONENT(UISample2)
};
class UISample3 : public PanelUI {
    ENGINE_COMPONENT(UISample3)
};

}  // namespace lib::tuvo::UI::BaseUI::Example
