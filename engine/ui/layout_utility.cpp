/*
 * Answers how large a UI object wants to be by reading what its components already hold. Group
 * totals are the ones stored by their last calculation, so during a layout pass the children must
 * be calculated before their parent asks.
 */
#include "engine/ui/layout_utility.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {
enum class Kind { Min, Preferred, Flexible };

float ElementValue(const LayoutElement& e, Kind kind, int axis) {
    switch (kind) {
        case Kind::Min:
            return axis == 0 ? e.minWidth : e.minHeight;
        case Kind::Preferred:
            return axis == 0 ? e.preferredWidth : e.preferredHeight;
        case Kind::Flexible:
            return axis == 0 ? e.flexibleWidth : e.flexibleHeight;
    }
    // Negative means not set, the same convention Value tests for.
    return -1;
}

float Value(const RectTransform& rect, Kind kind, int axis) {
    const GameObject& g = rect.GetGameObject();
    if (const LayoutElement* e = g.GetComponent<LayoutElement>(); e != nullptr && e->Enabled()) {
        float v = ElementValue(*e, kind, axis);
        // Zero counts as set: a preferred width of 0 gives 0 even if a text on the object would
        // need 120. A negative value falls through to the groups and graphics.
        if (v >= 0) return v;
    }
    float best = 0;
    for (const LayoutGroup* group : g.GetComponents<LayoutGroup>()) {
        if (!group->Enabled()) continue;
        switch (kind) {
            case Kind::Min:
                best = std::max(best, group->TotalMinSize(axis));
                break;
            case Kind::Preferred:
                best = std::max(best, group->TotalPreferredSize(axis));
                break;
            case Kind::Flexible:
                best = std::max(best, group->TotalFlexibleSize(axis));
                break;
        }
    }
    // Graphics have a say only in the preferred size; they add nothing to the minimum or flexible
    // one.
    if (kind == Kind::Preferred) {
        for (const Graphic* graphic : g.GetComponents<Graphic>()) {
            if (!graphic->Enabled()) continue;
            best = std::max(best, axis == 0 ? graphic->PreferredWidth() : graphic->PreferredHeight());
        }
    }
    return best;
}
}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return Value(rect, Kind::Min, axis);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    // An element with minWidth 80 and preferredWidth 50 yields 80.
    return std::max(GetMinSize(rect, axis), Value(rect, Kind::Preferred, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return Value(rect, Kind::Flexible, axis);
}

}  // namespace engine
