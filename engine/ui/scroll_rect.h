#pragma once

#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/ui_event.h"

namespace engine {

class RectTransform;

// A view onto a content rectangle larger than itself, moved by dragging. The normalised
// position is 0 at the content's left or bottom edge and 1 at its right or top edge. Clamped
// and elastic views both stop at the content's edges (no rubber band, no inertia: headless
// runs want the view where the finger left it).
class ScrollRect final : public Component,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    explicit ScrollRect(GameObject& owner);

    Ref<RectTransform> content;
    // The visible window; the view's own rectangle when unset.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    // Called with the normalised position whenever the content moves.
    UiEvent<Vector2> onValueChanged;

    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalized(value, 0); }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value) { SetNormalized(value, 1); }
    bool Dragging() const { return dragging_; }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

private:
    struct Bounds {
        Vector2 min{0, 0};
        Vector2 max{0, 0};
        Vector2 Size() const { return max - min; }
    };

    RectTransform& ViewRect() const;
    Bounds ViewBounds() const;
    // The content's bounds in the view's space, grown to the view's size when smaller.
    Bounds ContentBounds() const;
    float NormalizedOnAxis(const Bounds& view, const Bounds& content, int axis) const;
    void SetNormalized(float value, int axis);
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);

    Vector2 pointerStartLocal_{0, 0};
    Vector2 contentStartPosition_{0, 0};
    bool dragging_ = false;
};

}  // namespace engine
