/*
 * Registers the three sample panel types under their full dotted names; they add no behaviour of
 * their own to the base panel.
 */
#include "lib/ui/example/ui_samples.h"

#include "engine/core/component_registry.h"

ENGINE_REGISTER_COMPONENT(lib::tuvo::UI::BaseUI::Example::UISample1,
                          "lib.tuvo.UI.BaseUI.Example.UISample1", "lib")
ENGINE_REGISTER_COMPONENT(lib::tuvo::UI::BaseUI::Example::UISample2,
                          "lib.tuvo.UI.BaseUI.Example.UISample2", "lib")
ENGINE_REGISTER_COMPONENT(lib::tuvo::UI::BaseUI::Example::UISample3,
                          "lib.tuvo.UI.BaseUI.Example.UISample3", "lib")
