/*
 * Keeps a value inside a range and turns it into anchors for the fill and handle, and turns
 * pointer positions back into values. Pointer input becomes a fraction in UpdateDrag, then a value
 * in SetNormalizedValue, and reaches Set, which clamps, stores, redraws and notifies. Changing a
 * limit or the whole-number mode sends the current value through Set again.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {
// Clamps the way the value setter always has: below min gives min, else above max gives max,
// so an inverted range answers with one of its ends instead of failing.
float ClampTo(float v, float min, float max) {
    if (v < min) return min;
    if (v > max) return max;
    return v;
}

float InverseLerp(float a, float b, float v) {
    // An empty range would divide by zero.
    if (a == b) return 0;
    return std::clamp((v - a) / (b - a), 0.0f, 1.0f);
}
}  // namespace

void Slider::SetMinValue(float value) {
    if (minValue_ == value) return;
    minValue_ = value;
    Set(value_, true);
    // Needed even when Set finds the value unchanged and returns early, because the fraction still
    // moves: 5 in 0 to 10 is 0.5, but in 0 to 20 it is 0.25.
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    if (maxValue_ == value) return;
    maxValue_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    if (wholeNumbers_ == whole) return;
    wholeNumbers_ = whole;
    Set(value_, true);
    UpdateVisuals();
}

float Slider::Value() const {
    return wholeNumbers_ ? std::round(value_) : value_;
}

float Slider::NormalizedValue() const {
    return InverseLerp(minValue_, maxValue_, Value());
}

void Slider::SetNormalizedValue(float value) {
    const float t = std::clamp(value, 0.0f, 1.0f);
    SetValue(minValue_ + (maxValue_ - minValue_) * t);
}

float Slider::ClampValue(float value) const {
    float v = ClampTo(value, minValue_, maxValue_);
    if (wholeNumbers_) v = std::round(v);
    return v;
}

void Slider::Set(float value, bool sendCallback) {
    const float v = ClampValue(value);
    // Compares after clamping, so pushing further past an end does not notify again.
    if (value_ == v) return;
    value_ = v;
    // The value and the anchors are both updated before listeners run, so a listener reads the new
    // state.
    UpdateVisuals();
    if (sendCallback) onValueChanged.Invoke(v);
}

void Slider::UpdateVisuals() {
    const float t = NormalizedValue();
    const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const int axis = vertical ? 1 : 0;
    if (RectTransform* fill = fillRect.Get()) {
        Vector2 min = fill->AnchorMin();
        Vector2 max = fill->AnchorMax();
        // A reversed bar grows from the far end: at t = 0.25 it spans 0.75 to 1. The anchors on
        // the other axis are kept.
        if (reversed) {
            min[axis] = 1 - t;
            max[axis] = 1;
        } else {
            min[axis] = 0;
            max[axis] = t;
        }
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 min = handle->AnchorMin();
        Vector2 max = handle->AnchorMax();
        // Both anchors meet at one point along the axis, so the handle follows the value without
        // stretching.
        min[axis] = max[axis] = reversed ? 1 - t : t;
        handle->SetAnchors(min, max);
    }
}

// A press moves the value to the pointer at once, before any drag.
void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsInteractable()) UpdateDrag(data);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) {
    data.useDragThreshold = false;
}

void Slider::OnDrag(PointerEventData& data) {
    if (IsInteractable()) UpdateDrag(data);
}

// Leaves the value alone when the point cannot be mapped onto the rectangle. With r.x = -50, a
// width of 200 and local.x = 0, t is 0.25; right to left makes it 0.75, which in a range of 0 to
// 10 sets 7.5, or 8 with whole numbers.
void Slider::UpdateDrag(const PointerEventData& data) {
    RectTransform& rect = RectTransform::Of(GetGameObject());
    Vector2 local;
    if (!rect.ScreenPointToLocalPoint(data.position, local)) return;
    const Rect r = rect.GetRect();
    const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    float t =
        vertical ? (r.height > 0 ? (local.y - r.y) / r.height : 0) : (r.width > 0 ? (local.x - r.x) / r.width : 0);
    t = std::clamp(t, 0.0f, 1.0f);
    SetNormalizedValue(reversed ? 1 - t : t);
}

}  // namespace engine
