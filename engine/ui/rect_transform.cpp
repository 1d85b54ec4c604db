/*
 * Keeps two descriptions of a UI rectangle in agreement: the layout values (anchors, pivot, size,
 * anchored position) and the Transform's local position. Setters go through Change, which syncs
 * before and after the edit and then asks for a new layout. Sync decides which side is newer by
 * comparing the local position with written_, the one it last left there. Sizes are not cached:
 * they are derived from the parent's rectangle on each request, up to the root.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"

namespace engine {

RectTransform::RectTransform(GameObject& owner) : Component(owner) {
    // An object placed before it became a UI object keeps its place.
    Vector3 local = GetTransform().LocalPosition();
    anchoredPosition_ = Vector2(local.x, local.y) - AnchorReference(ParentSize());
    // Recording the current place as already written keeps the first Sync from taking it for an
    // outside change.
    written_ = Vector2(local.x, local.y);
}

RectTransform& RectTransform::Of(GameObject& object) {
    if (RectTransform* rt = object.GetComponent<RectTransform>()) return *rt;
    return object.AddComponent<RectTransform>();
}

void RectTransform::Change(const auto& apply) {
    // Takes in any direct Transform write while the old values still hold. Without this, the
    // second Sync would find that write and overwrite an anchored position just set by apply.
    Sync();
    apply();
    Sync();
    MarkLayout();
}

void RectTransform::MarkLayout() {
    if (EventSystem* events = GetWorld().FindModule<EventSystem>()) events->MarkLayoutForRebuild(*this);
}

void RectTransform::MarkParentLayout() {
    if (RectTransform* parent = ParentRect()) parent->MarkLayout();
}

void RectTransform::OnEnable() {
    MarkLayout();
    // The parent is marked too, because a group there has one more child to place. On disable only
    // the parent needs it.
    MarkParentLayout();
}

void RectTransform::OnDisable() {
    MarkParentLayout();
}

void RectTransform::OnTransformParentChanged() {
    MarkLayout();
}

void RectTransform::OnTransformChildrenChanged() {
    MarkLayout();
}

void RectTransform::SetAnchorMin(Vector2 value) {
    Change([&] { anchorMin_ = value; });
}

void RectTransform::SetAnchorMax(Vector2 value) {
    Change([&] { anchorMax_ = value; });
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Change([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}

void RectTransform::SetPivot(Vector2 value) {
    Change([&] { pivot_ = value; });
}

Vector2 RectTransform::AnchoredPosition() const {
    Sync();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    Change([&] { anchoredPosition_ = value; });
}

Vector2 RectTransform::SizeDelta() const {
    Sync();
    return sizeDelta_;
}

void RectTransform::SetSizeDelta(Vector2 value) {
    Change([&] { sizeDelta_ = value; });
}

Vector2 RectTransform::OffsetMin() const {
    Sync();
    return anchoredPosition_ - sizeDelta_ * pivot_;
}

void RectTransform::SetOffsetMin(Vector2 value) {
    Change([&] {
        // Moves the lower-left corner and leaves the upper-right one where it is. With size 100,
        // pivot 0.5 and position 0, the left offset is -50; setting it to -30 gives size 80 and
        // position 10, so the right side stays at 50.
        Vector2 offset = value - (anchoredPosition_ - sizeDelta_ * pivot_);
        sizeDelta_ -= offset;
        anchoredPosition_ += offset * (Vector2(1, 1) - pivot_);
    });
}

Vector2 RectTransform::OffsetMax() const {
    Sync();
    return anchoredPosition_ + sizeDelta_ * (Vector2(1, 1) - pivot_);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    Change([&] {
        // The mirror case: the upper-right corner moves, and the position shifts by the pivot's
        // share so that the lower-left corner stays.
        Vector2 offset = value - (anchoredPosition_ + sizeDelta_ * (Vector2(1, 1) - pivot_));
        sizeDelta_ += offset;
        anchoredPosition_ += offset * pivot_;
    });
}

Rect RectTransform::GetRect() const {
    // A canvas sets its own rectangle, so it does that before the values are read.
    if (Canvas* canvas = GetGameObject().GetComponent<Canvas>()) canvas->DriveRect(const_cast<RectTransform&>(*this));
    // In a parent 400 wide, anchors 0 to 1 with a size delta of -20 give a width of 380, and with
    // a centred pivot the rectangle starts at -190.
    Vector2 size = ParentSize() * (anchorMax_ - anchorMin_) + sizeDelta_;
    return Rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

std::array<Vector3, 4> RectTransform::LocalCorners() const {
    Rect r = GetRect();
    return {Vector3(r.xMin(), r.yMin(), 0), Vector3(r.xMin(), r.yMax(), 0), Vector3(r.xMax(), r.yMax(), 0),
            Vector3(r.xMax(), r.yMin(), 0)};
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    Sync();
    std::array<Vector3, 4> corners = LocalCorners();
    for (Vector3& c : corners) c = GetTransform().TransformPoint(c);
    return corners;
}

Rect RectTransform::ScreenRect() const {
    std::array<Vector3, 4> c = WorldCorners();
    // Taking the extremes of all corners also covers a rotated or mirrored rectangle, for which
    // this is the enclosing box.
    float xMin = c[0].x, xMax = c[0].x, yMin = c[0].y, yMax = c[0].y;
    for (const Vector3& p : c) {
        xMin = std::min(xMin, p.x);
        xMax = std::max(xMax, p.x);
        yMin = std::min(yMin, p.y);
        yMax = std::max(yMax, p.y);
    }
    return Rect{xMin, yMin, xMax - xMin, yMax - yMin};
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    Vector2 local;
    return ScreenPointToLocalPoint(screenPoint, local) && GetRect().Contains(local);
}

bool RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& localPoint) const {
    Sync();
    const Transform& t = GetTransform();
    Vector3 scale = t.LossyScale();
    // A zero scale cannot be inverted, so localPoint is left untouched and callers must check the
    // result.
    if (scale.x == 0 || scale.y == 0) return false;
    // The screen point is given the rectangle's own depth before it is mapped back.
    Vector3 p = t.InverseTransformPoint(Vector3(screenPoint.x, screenPoint.y, t.Position().z));
    localPoint = Vector2(p.x, p.y);
    return true;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    // In a parent 400 wide with anchors 0.25 and 0.75, the span is 200, so a size of 300 stores a
    // delta of 100.
    Change([&] { sizeDelta_[i] = size - ParentSize()[i] * (anchorMax_[i] - anchorMin_[i]); });
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float anchor = end ? 1.0f : 0.0f;
    Change([&] {
        anchorMin_[axis] = anchor;
        anchorMax_[axis] = anchor;
        sizeDelta_[axis] = size;
        // The position is the pivot's, not the edge's. With inset 10, size 50 and pivot 0.5 it is
        // 35 from the left edge, or -35 from the right one. The other axis is left as it was.
        anchoredPosition_[axis] = end ? -inset - size * (1 - pivot_[axis]) : inset + size * pivot_[axis];
    });
}

RectTransform* RectTransform::ParentRect() const {
    Transform* parent = GetTransform().Parent();
    return parent == nullptr ? nullptr : parent->GetGameObject().GetComponent<RectTransform>();
}

void RectTransform::SetParent(RectTransform* parent, bool worldPositionStays) {
    Transform* parentTransform = parent == nullptr ? nullptr : &parent->GetTransform();
    if (!worldPositionStays) {
        // Settles pending Transform writes under the old parent. The local position then still
        // equals written_, so the Sync after the move keeps the anchored position and recomputes
        // the place from the new parent.
        Sync();
        GetTransform().SetParent(parentTransform, false);
        Sync();
        return;
    }
    // The corners must be measured before the move, since the size may depend on the old parent
    // through the anchors.
    std::array<Vector3, 4> corners = WorldCorners();
    GetTransform().SetParent(parentTransform, true);
    Vector3 scale = GetTransform().LossyScale();
    Vector2 worldSize(corners[2].x - corners[0].x, corners[2].y - corners[0].y);
    // World size becomes local size under the new parent's scale; a zero scale gives size 0
    // instead of dividing by it.
    Vector2 size(scale.x == 0 ? 0 : worldSize.x / scale.x, scale.y == 0 ? 0 : worldSize.y / scale.y);
    sizeDelta_ = size - ParentSize() * (anchorMax_ - anchorMin_);
    Sync();  // the Transform kept the pivot's world place: the anchored position follows it
}

void RectTransform::Sync() const {
    if (Canvas* canvas = GetGameObject().GetComponent<Canvas>()) canvas->DriveRect(const_cast<RectTransform&>(*this));
    RectTransform* parent = ParentRect();
    // Ancestors are brought in line first, so world positions read afterwards build on settled
    // parents. Each call therefore walks the whole chain.
    if (parent != nullptr) parent->Sync();
    Transform& t = GetTransform();
    Vector3 local = t.LocalPosition();
    Vector2 reference = AnchorReference(ParentSize());
    // A local position other than the last one written came from outside and wins. With the
    // reference at -100 and an anchored position of 30, the Transform was left at -70; if it now
    // reads -50, the anchored position becomes 50.
    if (local.x != written_.x || local.y != written_.y) anchoredPosition_ = Vector2(local.x, local.y) - reference;
    Vector2 want = reference + anchoredPosition_;
    // Writes only on a real difference and keeps z, which the layout does not control.
    if (want.x != local.x || want.y != local.y) t.SetLocalPosition(Vector3(want.x, want.y, local.z));
    written_ = want;
}

Vector2 RectTransform::ParentSize() const {
    RectTransform* parent = ParentRect();
    if (parent == nullptr) return {0, 0};
    Rect r = parent->GetRect();
    return {r.width, r.height};
}

Vector2 RectTransform::AnchorReference(Vector2 parentSize) const {
    RectTransform* parent = ParentRect();
    if (parent == nullptr) return {0, 0};
    Vector2 parentMin = -parent->pivot_ * parentSize;
    Vector2 anchorMin = parentMin + parentSize * anchorMin_;
    Vector2 anchorMax = parentMin + parentSize * anchorMax_;
    // The pivot picks the point between the two anchors. In a parent 200 wide with a centred
    // pivot, anchors 0 and 1 lie at -100 and 100, and a pivot of 0.25 gives -50. With equal
    // anchors the pivot has no effect.
    return anchorMin + (anchorMax - anchorMin) * pivot_;
}

}  // namespace engine
