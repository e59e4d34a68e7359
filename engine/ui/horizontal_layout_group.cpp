/*
 * Places the active children that have a RectTransform side by side in one row, keeping their
 * sizes. A first pass measures the children and the row's total width; a second positions each one
 * from the left, inside the padding and according to childAlignment.
 */
#include "engine/ui/horizontal_layout_group.h"

#include "engine/core/component_registry.h"
#include "engine/core/transform.h"
#include "engine/serialize/fields.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void RectOffset::Serialize(Fields& f) {
    f("left", left);
    f("right", right);
    f("top", top);
    f("bottom", bottom);
}

void HorizontalLayoutGroup::SetLayout() {
    const RectTransform* own = GetComponent<RectTransform>();
    if (!own) return;
    struct Item {
        RectTransform* rect;
        Vector2 size;
    };
    std::vector<Item> items;
    float rowWidth = 0;
    for (Transform* child : transform()->children()) {
        // A child being destroyed in this frame no longer takes a place in the row.
        if (!child->gameObject()->activeSelf() || child->gameObject()->destroying()) continue;
        RectTransform* rt = child->GetComponent<RectTransform>();
        if (!rt) continue;
        items.push_back({rt, rt->rect().size()});
        rowWidth += items.back().size.x;
    }
    // Leaving here on an empty row also keeps the unsigned size() - 1 below from wrapping round.
    if (items.empty()) return;
    rowWidth += spacing * static_cast<float>(items.size() - 1);

    const Vector2 area = own->rect().size();
    const float innerWidth = area.x - padding.left - padding.right;
    const float innerHeight = area.y - padding.top - padding.bottom;
    // The alignment shares out the spare width. With an area of 400, padding of 10 on each side
    // and a row of 220, the spare is 160; a fraction of 0.5 starts the row at 10 + 80 = 90.
    float x = padding.left + (innerWidth - rowWidth) * HorizontalFraction(childAlignment);
    for (const Item& item : items) {
        RectTransform& rt = *item.rect;
        // Each child is aligned by its own height, so children of different heights get different
        // y values.
        const float y =
            padding.top + (innerHeight - item.size.y) * VerticalFractionFromTop(childAlignment);
        // With both anchors on the parent's top-left corner, sizeDelta is the child's full size.
        // The size measured in the first pass is written back because moving the anchors could
        // otherwise change it.
        rt.anchorMin = rt.anchorMax = Vector2(0, 1);
        rt.sizeDelta = item.size;
        // The pivot's place, measured right from the left edge and down from the top edge.
        rt.anchoredPosition =
            Vector2(x + item.size.x * rt.pivot.x, -(y + item.size.y * (1 - rt.pivot.y)));
        x += item.size.x + spacing;
    }
}

void HorizontalLayoutGroup::Serialize(Fields& f) {
    f("spacing", spacing);
    f("padding", padding);
    f("childAlignment", childAlignment);
}

}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::HorizontalLayoutGroup, "engine.HorizontalLayoutGroup", "engine")
