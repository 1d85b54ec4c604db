#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/math/types.h"

namespace engine {

class GameObject;

// The layout rectangle of a UI object, kept beside its Transform. Anchors are fractions of the
// parent rectangle; the pivot is a fraction of this one; the anchored position is the pivot's
// offset from the anchor reference point. The Transform's local position is driven from these
// values; a direct write to the Transform (a stick moving its thumb to the finger) is taken
// back into the anchored position on the next read. On a screen-space canvas one world unit is
// one screen pixel, so world corners are screen points.
class RectTransform final : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    explicit RectTransform(GameObject& owner);

    // The object's rect transform, added when it has none.
    static RectTransform& Of(GameObject& object);

    Vector2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 value);
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 value);
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    // The size beyond the anchors' span (the size itself when both anchors are equal).
    Vector2 SizeDelta() const;
    void SetSizeDelta(Vector2 value);
    // The lower-left and upper-right corners' distances from their anchors.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 value);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 value);

    // The rectangle in local space (the pivot at the origin).
    Rect GetRect() const;
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> WorldCorners() const;
    std::array<Vector3, 4> LocalCorners() const;
    // The screen rectangle the world corners span (screen-space canvases).
    Rect ScreenRect() const;
    // Whether a screen point falls inside the rectangle.
    bool ContainsScreenPoint(Vector2 screenPoint) const;
    // The screen point in this rectangle's local space (false when it cannot be mapped).
    bool ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& localPoint) const;
    // A world point in screen pixels (screen-space canvases map one to one).
    static Vector2 WorldToScreenPoint(const Vector3& world) { return {world.x, world.y}; }

    // Sets the size on one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one parent edge and places the rectangle inset from it with the size.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The parent's rect transform, or null at the root of a UI tree.
    RectTransform* ParentRect() const;
    // Re-parents; with worldPositionStays the rectangle keeps its place and size on screen,
    // otherwise it keeps its layout values (anchors, position, size) under the new parent.
    void SetParent(RectTransform* parent, bool worldPositionStays = true);

    // Brings the Transform and the layout values in line (called by every read).
    void Sync() const;

protected:
    // Appearing, going, moving and the children coming and going change the layout around it.
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;
    void OnTransformChildrenChanged() override;

private:
    friend class Canvas;
    friend class EventSystem;

    // Asks for the layout around this rectangle to be worked out again.
    void MarkLayout();
    void MarkParentLayout();
    Vector2 ParentSize() const;
    Vector2 AnchorReference(Vector2 parentSize) const;
    void Change(const auto& apply);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    mutable Vector2 anchoredPosition_{0, 0};
    mutable Vector2 written_{0, 0};
    bool layoutMarked_ = false;  // waiting in the event system's list of branches to lay out
};

}  // namespace engine
