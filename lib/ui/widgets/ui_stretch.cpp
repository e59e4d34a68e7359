/*
 * Fits a RectTransform to its parent by spreading the anchors over the whole parent and clearing
 * the offsets.
 */
#include "lib/ui/widgets/ui_stretch.h"

#include "engine/core/component_registry.h"
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"

ENGINE_REGISTER_COMPONENT(lib::tuvo::UI::Anchor::UiStretch, "lib.tuvo.UI.Anchor.UiStretch", "lib")

namespace lib::tuvo::UI::Anchor {

void UiStretch::Stretch() {
    engine::Ref<engine::RectTransform> rect(GetComponent<engine::RectTransform>());
    rect->anchorMin = {0.0f, 0.0f};
    rect->anchorMax = {1.0f, 1.0f};
    rect->pivot = {0.5f, 0.5f};
    // Offsets count from the anchors, so zero puts the edges on the parent's own.
    rect->offsetMin({0.0f, 0.0f});
    rect->offsetMax({0.0f, 0.0f});
}

}  // namespace lib::tuvo::UI::Anchor
