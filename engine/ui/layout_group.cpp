/*
 * Gives layout groups their shared parts: registration with the event system, the choice of
 * children, and the arithmetic of padding and alignment. A derived group measures and stores its
 * totals through SetLayoutInputForAxis, then positions children through SetChildAlongAxis. It is
 * counted for its whole lifetime but watched only while enabled.
 */
#include "engine/ui/layout_group.h"

#include "engine/core/game_object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"

namespace engine {

LayoutGroup::LayoutGroup(GameObject& owner) : Component(owner) {
    RectTransform::Of(owner);
    GetWorld().Module<EventSystem>().CountLayoutComponent(1);
}

LayoutGroup::~LayoutGroup() {
    // Balances the constructor's count, whether or not the group was ever enabled.
    if (EventSystem* events = GetWorld().FindModule<EventSystem>()) events->CountLayoutComponent(-1);
}

void LayoutGroup::OnEnable() {
    EventSystem& events = GetWorld().Module<EventSystem>();
    events.WatchLayoutInput(*this, *this);
    events.MarkLayoutForRebuild(Rect());
}

void LayoutGroup::OnDisable() {
    if (EventSystem* events = GetWorld().FindModule<EventSystem>()) {
        events->UnwatchLayoutInput(*this);
        events->MarkLayoutForRebuild(Rect());
    }
}

RectTransform& LayoutGroup::Rect() const {
    return RectTransform::Of(GetGameObject());
}

// Builds a fresh list in sibling order on each call, which is the order the groups fill their
// cells.
std::vector<RectTransform*> LayoutGroup::RectChildren() const {
    std::vector<RectTransform*> out;
    const Transform& t = GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        GameObject& child = t.GetChild(i)->GetGameObject();
        if (!child.ActiveInHierarchy() || child.IsDestroying()) continue;
        RectTransform* rect = child.GetComponent<RectTransform>();
        if (rect == nullptr) continue;
        if (const LayoutElement* e = child.GetComponent<LayoutElement>();
            e != nullptr && e->Enabled() && e->ignoreLayout)
            continue;
        out.push_back(rect);
    }
    return out;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int a = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding + (axis == 0 ? padding.Horizontal() : padding.Vertical());
    const engine::Rect r = Rect().GetRect();
    const float available = axis == 0 ? r.width : r.height;
    const float surplus = available - required;
    // In a width of 400 with padding 10 on both sides, content of 180 leaves 200; centred, it
    // starts at 10 + 100 = 110. Content that is too large makes the surplus negative, so centred
    // content overflows on both sides.
    return (axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
    SetChildAlongAxis(child, axis, pos, child.SizeDelta()[axis]);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    // Positions count from the left or top edge, so a larger one on axis 1 lies further down.
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

}  // namespace engine
