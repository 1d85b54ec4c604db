/*
 * Measures a line of children and shares out the group's space among them, for rows and columns
 * alike. CalculateLayoutInput stores the totals for an axis and SetLayout reads them back to place
 * children along the line, so it has to run first for that axis. Both get each child's figures
 * from ChildSizes, which keeps measuring and placing in agreement. Across the line, each child is
 * fitted on its own.
 */
#include "engine/ui/horizontal_or_vertical_layout_group.h"

#include <algorithm>

#include "engine/ui/layout_utility.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform& child, int axis, bool controlSize, bool forceExpand,
                                                 float& min, float& preferred, float& flexible) const {
    // A child whose size is not controlled counts with the size it has, as minimum and preferred
    // alike.
    if (!controlSize) {
        min = child.SizeDelta()[axis];
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // This applies to uncontrolled children too: their cell grows, but they keep their own size
    // and are aligned within it.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInput(int axis) {
    const float combinedPadding = axis == 0 ? padding.Horizontal() : padding.Vertical();
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    // True for the axis across the line: a vertical group on axis 0, or a horizontal one on axis
    // 1.
    const bool alongOtherAxis = vertical_ != (axis == 1);
    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0;
    const std::vector<RectTransform*> children = RectChildren();
    for (RectTransform* child : children) {
        float min = 0, preferred = 0, flexible = 0;
        ChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (alongOtherAxis) {
            // Across the line the largest child decides; along it the sizes add up.
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    if (!alongOtherAxis && !children.empty()) {
        // The loop added a spacing for each child, but three children have only two gaps.
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    // Keeps the preferred total from falling below the minimum, so the range SetLayout
    // interpolates over is never negative.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
    const engine::Rect r = Rect().GetRect();
    const float size = axis == 0 ? r.width : r.height;
    const float combinedPadding = axis == 0 ? padding.Horizontal() : padding.Vertical();
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const float alignment = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = vertical_ != (axis == 1);
    const std::vector<RectTransform*> children = RectChildren();

    if (alongOtherAxis) {
        const float innerSize = size - combinedPadding;
        for (RectTransform* child : children) {
            float min = 0, preferred = 0, flexible = 0;
            ChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
            // With an inner size of 200, a minimum of 50 and a preferred size of 120, a child gets
            // 120, or the full 200 if it is flexible. The inner max keeps the clamp's upper bound
            // from falling below its lower one.
            const float required = std::clamp(innerSize, min, std::max(min, flexible > 0 ? size : preferred));
            const float start = GetStartOffset(axis, required);
            if (controlSize) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                // Aligns the unresized child within its cell: a child of 80 in a cell of 200,
                // centred, moves by 120 * 0.5 = 60.
                const float offsetInCell = (required - child->SizeDelta()[axis]) * alignment;
                SetChildAlongAxis(*child, axis, start + offsetInCell);
            }
        }
        return;
    }

    float pos = axis == 0 ? padding.left : padding.top;
    float itemFlexibleMultiplier = 0;
    const float surplus = size - TotalPreferredSize(axis);
    if (surplus > 0) {
        if (TotalFlexibleSize(axis) == 0) {
            // No child can take the surplus, so the whole line is aligned instead. The padding is
            // taken off because GetStartOffset adds it again.
            pos = GetStartOffset(axis, TotalPreferredSize(axis) - combinedPadding);
        } else {
            // A surplus of 90 over flexible sizes 1 and 2 gives 30 per unit, so the children grow
            // by 30 and 60.
            itemFlexibleMultiplier = surplus / TotalFlexibleSize(axis);
        }
    }
    float minMaxLerp = 0;
    if (TotalMinSize(axis) != TotalPreferredSize(axis)) {
        // Places each child the same fraction of the way from minimum to preferred: totals of 100
        // and 300 in a size of 200 give 0.5. Below the minimum total it stays 0, and the children
        // run past the end. Equal totals are skipped, as they would divide by zero.
        minMaxLerp =
            std::clamp((size - TotalMinSize(axis)) / (TotalPreferredSize(axis) - TotalMinSize(axis)), 0.0f, 1.0f);
    }
    for (RectTransform* child : children) {
        float min = 0, preferred = 0, flexible = 0;
        ChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        float childSize = min + (preferred - min) * minMaxLerp;
        childSize += flexible * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            const float offsetInCell = (childSize - child->SizeDelta()[axis]) * alignment;
            SetChildAlongAxis(*child, axis, pos + offsetInCell);
        }
        // Advances by the cell, not by the child's own size, so uncontrolled children stay in
        // their cells.
        pos += childSize + spacing;
    }
}

bool HorizontalOrVerticalLayoutGroup::ValuesChanged() {
    // The direction is not listed because it is fixed at construction.
    return seen_.Changed(padding, childAlignment, spacing, childForceExpandWidth, childForceExpandHeight,
                         childControlWidth, childControlHeight);
}

}  // namespace engine
