#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/math/types.h"
#include "engine/ui/layout_input.h"
#include "engine/ui/text.h"

namespace engine {

class RectTransform;

// Space kept free inside a layout group's rectangle, in canvas units.
struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

// Places the active children of its object (those without ignoreLayout). The rebuilder first
// asks every group for its sizes, children before parents, then lets each group place its
// children, parents before children; horizontal first, then vertical. Its values are watched
// while it is enabled (see LayoutInput).
class LayoutGroup : public Component, public LayoutInput {
public:
    explicit LayoutGroup(GameObject& owner);
    ~LayoutGroup() override;

    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Works out the group's own sizes on an axis from its children.
    virtual void CalculateLayoutInput(int axis) = 0;
    // Sizes and places the children on an axis.
    virtual void SetLayout(int axis) = 0;

    float TotalMinSize(int axis) const { return totalMin_[axis]; }
    float TotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float TotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    RectTransform& Rect() const;
    std::vector<RectTransform*> RectChildren() const;
    // Where content of that size starts on the axis, after padding and alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // 0, 0.5 or 1: how the alignment places content on the axis.
    float GetAlignmentOnAxis(int axis) const;
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    // Anchors the child to the left (axis 0) or top (axis 1) edge at pos, keeping or setting its size.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos);
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);

private:
    Vector2 totalMin_{0, 0};
    Vector2 totalPreferred_{0, 0};
    Vector2 totalFlexible_{0, 0};
};

}  // namespace engine
