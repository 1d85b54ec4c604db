/*
 * Converts between a content rectangle's position and a scroll fraction, and moves the content
 * under a dragging finger. Measurements are made in the view rectangle's local space. Drags and
 * normalised setters both end in SetContentAnchoredPosition, which applies the axis switches and
 * tells the listeners. Only drags pass through CalculateOffset, so a normalised value outside 0 to
 * 1 is not held at the edges.
 */
#include "engine/ui/scroll_rect.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

ScrollRect::ScrollRect(GameObject& owner) : Component(owner) {
    RectTransform::Of(owner);
}

RectTransform& ScrollRect::ViewRect() const {
    if (RectTransform* v = viewport.Get()) return *v;
    return RectTransform::Of(GetGameObject());
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    const Rect r = ViewRect().GetRect();
    return Bounds{Vector2(r.xMin(), r.yMin()), Vector2(r.xMax(), r.yMax())};
}

// Takes all four corners through world space, so a scaled or rotated content still gives an
// upright box in view space. Without content the box is empty.
ScrollRect::Bounds ScrollRect::ContentBounds() const {
    RectTransform* c = content.Get();
    if (c == nullptr) return {};
    const RectTransform& view = ViewRect();
    Bounds b;
    bool first = true;
    for (const Vector3& corner : c->WorldCorners()) {
        Vector3 p = view.GetTransform().InverseTransformPoint(corner);
        Vector2 q(p.x, p.y);
        b.min = first ? q : glm::min(b.min, q);
        b.max = first ? q : glm::max(b.max, q);
        first = false;
    }
    const Bounds v = ViewBounds();
    const Vector2 pivot = c->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float missing = v.Size()[axis] - b.Size()[axis];
        // Content smaller than the view is padded according to its pivot, so it rests against a
        // fixed place instead of sliding about. With a view 100 wide, content 60 wide and pivot
        // 0.5, 20 is added on each side; with pivot 0, all 40 goes to the right.
        if (missing > 0) {
            b.min[axis] -= missing * pivot[axis];
            b.max[axis] += missing * (1 - pivot[axis]);
        }
    }
    return b;
}

float ScrollRect::NormalizedOnAxis(const Bounds& view, const Bounds& contentBounds, int axis) const {
    const float hidden = contentBounds.Size()[axis] - view.Size()[axis];
    // With nothing hidden there is no range to divide by, so the answer is one of the two ends.
    if (hidden <= 0.001f) return view.min[axis] > contentBounds.min[axis] ? 1.0f : 0.0f;
    // For a view from 0 to 100 and content from -50 to 250, 200 is hidden and the result is 50 /
    // 200 = 0.25.
    return (view.min[axis] - contentBounds.min[axis]) / hidden;
}

Vector2 ScrollRect::NormalizedPosition() const {
    const Bounds view = ViewBounds();
    const Bounds c = ContentBounds();
    return Vector2(NormalizedOnAxis(view, c, 0), NormalizedOnAxis(view, c, 1));
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalized(value.x, 0);
    SetNormalized(value.y, 1);
}

void ScrollRect::SetNormalized(float value, int axis) {
    RectTransform* c = content.Get();
    if (c == nullptr) return;
    const Bounds view = ViewBounds();
    const Bounds bounds = ContentBounds();
    const float hidden = bounds.Size()[axis] - view.Size()[axis];
    // The inverse of NormalizedOnAxis: with that same view and content, 0.5 wants the content's
    // low edge at -100, so the position moves by -50.
    const float wantedMin = view.min[axis] - value * hidden;
    Vector2 position = c->AnchoredPosition();
    const float moved = position[axis] + wantedMin - bounds.min[axis];
    if (std::abs(position[axis] - moved) <= 0.01f) return;
    position[axis] = moved;
    SetContentAnchoredPosition(position);
}

// Returns the correction to add to a move of delta so that no gap opens inside the view. If the
// content's low edge would land at 20 while the view starts at 0, the offset is -20. ContentBounds
// is never smaller than the view, so at most one side can show a gap.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset(0, 0);
    if (movementType == MovementType::Unrestricted) return offset;
    const Bounds view = ViewBounds();
    const Bounds c = ContentBounds();
    for (int axis = 0; axis < 2; ++axis) {
        if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) continue;
        const float min = c.min[axis] + delta[axis];
        const float max = c.max[axis] + delta[axis];
        const float minOffset = view.min[axis] - min;
        const float maxOffset = view.max[axis] - max;
        if (minOffset < -0.001f) {
            offset[axis] = minOffset;
        } else if (maxOffset > 0.001f) {
            offset[axis] = maxOffset;
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.Get();
    if (c == nullptr) return;
    const Vector2 current = c->AnchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position == current) return;
    c->SetAnchoredPosition(position);
    // Sent after the move, so listeners get the fraction for the new position.
    onValueChanged.Invoke(NormalizedPosition());
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    RectTransform* c = content.Get();
    if (c == nullptr || !IsActiveAndEnabled()) return;
    if (!ViewRect().ScreenPointToLocalPoint(data.position, pointerStartLocal_)) return;
    contentStartPosition_ = c->AnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    RectTransform* c = content.Get();
    if (!dragging_ || c == nullptr || !IsActiveAndEnabled()) return;
    Vector2 local;
    if (!ViewRect().ScreenPointToLocalPoint(data.position, local)) return;
    // Measured from where the drag began, not from the last event, so after an overshoot the
    // content stays at its edge until the finger has come back over the extra distance.
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    position += CalculateOffset(position - c->AnchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

}  // namespace engine
