#pragma once

#include "engine/ui/layout_group.h"

namespace engine {

// Lines its children up along one axis with spacing. Controlled sizes go between the
// children's minimum and preferred sizes as space allows, and spare space goes to flexible
// children (force-expand makes every child flexible).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    HorizontalOrVerticalLayoutGroup(GameObject& owner, bool vertical) : LayoutGroup(owner), vertical_(vertical) {}

    float spacing = 0;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;

    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;
    bool ValuesChanged() override;

private:
    void ChildSizes(RectTransform& child, int axis, bool controlSize, bool forceExpand, float& min, float& preferred,
                    float& flexible) const;

    bool vertical_;
    LastValues<RectOffset, TextAnchor, float, bool, bool, bool, bool> seen_;
};

// Children in a row, left to right.
class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    explicit HorizontalLayoutGroup(GameObject& owner) : HorizontalOrVerticalLayoutGroup(owner, false) {}
};

// Children in a column, top to bottom.
class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    explicit VerticalLayoutGroup(GameObject& owner) : HorizontalOrVerticalLayoutGroup(owner, true) {}
};

}  // namespace engine
