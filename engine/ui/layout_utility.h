#pragma once

namespace engine {

class RectTransform;

// The minimum, preferred and flexible sizes of a UI object on an axis (0 horizontal, 1
// vertical), from its layout element, layout group and graphics. A layout element's value wins
// where it is set; otherwise the largest of the others counts.
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    // Never below the minimum size.
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
};

}  // namespace engine
