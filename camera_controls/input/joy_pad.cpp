/*
 * Turns one finger into values for two virtual axes. A press puts thumb and base under the finger;
 * each Update then moves the thumb, lets the base trail it and writes either the pad delta or the
 * stick value; a release puts both back and zeroes the axes. The start positions come from Awake,
 * while the axes exist only between OnEnable and OnDisable.
 */
#include "camera_controls/input/joy_pad.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "camera_controls/input/pad_motion.h"
#include "engine/core/game_object.h"
#include "engine/input/screen_state.h"
#include "engine/ui/event_system.h"

namespace game::camera_controls {
namespace {

engine::Vector3 LocalOf(engine::RectTransform& rect) {
    rect.Sync();
    return rect.GetTransform().LocalPosition();
}

// lo below lo, hi above hi, else the value (the order of the tests matters when lo > hi).
float ClampLoHi(float v, float lo, float hi) {
    // With lo 100 and hi 50, 70 gives 100 and 120 gives 50; std::clamp has undefined behaviour for
    // such bounds.
    return v < lo ? lo : (v > hi ? hi : v);
}

}  // namespace

void JoyPad::Awake() {
    if (Thumb) thumbRectTransform = &engine::RectTransform::Of(*Thumb);
    if (Base) baseRectTransform = &engine::RectTransform::Of(*Base);
    // Taken once, so a repeated Awake cannot mistake a dragged position for the start.
    if (startPositionsTaken) return;
    startPositionsTaken = true;
    if (thumbRectTransform) {
        const engine::Vector2 p = thumbRectTransform->AnchoredPosition();
        thumbStartPosition = {p.x, p.y, 0};
    }
    if (baseRectTransform) {
        const engine::Vector2 p = baseRectTransform->AnchoredPosition();
        baseStartPosition = {p.x, p.y, 0};
    }
}

void JoyPad::Start() {
    // Zero stands for not yet set, so a press that came before Start keeps its own reference
    // point.
    if (onDownPosition == engine::Vector3{0, 0, 0} && thumbRectTransform) {
        onDownPosition = thumbRectTransform->GetTransform().Position();
        previousTouchPos = onDownPosition;
    }
}

void JoyPad::OnEnable() {
    CreateStickAxes(AxesToUse, HorizontalAxisName, VerticalAxisName, useX, useY, horizontalVirtualAxis,
                    verticalVirtualAxis);
    const engine::ScreenState& screen = engine::ScreenState::Current();
    maxScreenSide = static_cast<float>(std::max(screen.Width(), screen.Height()));
}

void JoyPad::OnDisable() {
    // Must come before the axes are removed, so that they are still there to receive the zero.
    ResetJoyPad();
    if (horizontalVirtualAxis) horizontalVirtualAxis->Remove();
    if (verticalVirtualAxis) verticalVirtualAxis->Remove();
    horizontalVirtualAxis.reset();
    verticalVirtualAxis.reset();
}

void JoyPad::OnApplicationPause(bool) {
    // Runs whatever the flag says, so a drag does not carry on across a pause.
    ResetJoyPad();
}

void JoyPad::OnPointerDown(engine::PointerEventData& data) {
    Press(&data);
}

void JoyPad::OnPointerUp(engine::PointerEventData&) {
    ResetJoyPad();
}

void JoyPad::Press(const engine::PointerEventData* data) {
    if (data == nullptr) {
        ResetJoyPad();
        return;
    }
    pointerData = data->pointerId;
    dragging = true;
    const engine::Vector3 at{data->position.x, data->position.y, 0};
    if (thumbRectTransform) thumbRectTransform->GetTransform().SetPosition(at);
    if (baseRectTransform) baseRectTransform->GetTransform().SetPosition(at);
    // Absolute keeps the reference point taken in Start; the other styles measure from this press.
    if (PadControlStyle != ControlStyle::Absolute) {
        onDownPosition = at;
        previousTouchPos = at;
    }
}

void JoyPad::ResetJoyPad() {
    ResetJoypadPosition();
    pointerData.reset();
    dragging = false;
    UpdateVirtualAxes({0, 0, 0});
}

void JoyPad::ResetJoypadPosition() {
    if (thumbRectTransform) thumbRectTransform->SetAnchoredPosition({thumbStartPosition.x, thumbStartPosition.y});
    if (baseRectTransform) baseRectTransform->SetAnchoredPosition({baseStartPosition.x, baseStartPosition.y});
}

void JoyPad::Update() {
    if (!dragging || !(UseJoy || UsePad)) return;
    if (!thumbRectTransform || !baseRectTransform) return;
    engine::Vector3 input{0, 0, 0};
    if (pointerData) {
        if (const engine::PointerEventData* pointer = engine::EventSystem::Current().GetPointer(*pointerData)) {
            input = {pointer->position.x, pointer->position.y, 0};
        }
    }

    engine::Transform& thumb = thumbRectTransform->GetTransform();
    engine::Transform& base = baseRectTransform->GetTransform();
    const engine::Vector3 baseWorld = base.Position();
    // An axis not in use takes the base's coordinate, so the thumb cannot leave the base along it.
    thumb.SetPosition({useX ? input.x : baseWorld.x, useY ? input.y : baseWorld.y, 0});

    const engine::Vector3 thumbLocal = LocalOf(*thumbRectTransform);
    const engine::Vector3 d = thumbLocal - LocalOf(*baseRectTransform);
    const float range = static_cast<float>(MovementRange);
    const float length = glm::length(d);
    // The step from thumb back to base, at most range long. With range 100, an offset of (30, 40)
    // has length 50 and the base stays; an offset of (300, 0) gives (-100, 0), so the base ends
    // 100 behind the thumb. The division is reached only when length exceeds range.
    const engine::Vector3 o = length <= range ? -d : -d / length * range;
    // The base trails the thumb and stays on screen when the pad's parent sits at the
    // bottom-right corner of the screen.
    const engine::ScreenState& screen = engine::ScreenState::Current();
    const float w = static_cast<float>(screen.Width());
    const float h = static_cast<float>(screen.Height());
    // Local x is negative on screen here, so it is negated, clamped and negated back: with w 1000
    // and range 100, -950 becomes -900.
    base.SetLocalPosition({-ClampLoHi(-(thumbLocal.x + o.x), range, w - range),
                           ClampLoHi(thumbLocal.y + o.y, range, h - range), thumbLocal.z + o.z});

    if (UsePad) {
        const engine::Vector3 delta =
            PadMotion::Delta(PadControlStyle, input, onDownPosition, previousTouchPos, maxScreenSide);
        pointerDelta = delta;
        // Stored only after Delta has used the previous position.
        previousTouchPos = input;
        // Without the stick a zero delta is written too, so the axes fall to zero when the finger
        // rests; with it, a zero delta falls through to the stick value.
        if (!UseJoy || delta != engine::Vector3{0, 0, 0}) {
            UpdateVirtualAxes(delta * Multipler);
            return;
        }
    }
    // d was measured before the base moved and may be longer than the range; StickValue caps it.
    const engine::Vector2 stick = StickValue(d);
    pointerDelta = engine::Vector3{stick.x, stick.y, 0} * JoySensitivity;
    UpdateVirtualAxes(pointerDelta * Multipler);
}

engine::Vector2 JoyPad::StickValue(engine::Vector3 d) const {
    const float limit = JoySensitivityLimit;
    const float range = static_cast<float>(MovementRange);
    // A limit of 1 or a range of 0 would divide by zero below.
    if (limit >= 1 || range < 1 || limit < 0) return {0, 0};
    auto one = [&](float value) {
        const float sign = value >= 0 ? 1.0f : -1.0f;
        // The dead zone is cut off and the rest stretched to the full 0 to 1. With range 100 and
        // limit 0.2, an offset of 10 gives 0, 60 gives 40 / 0.8 / 100 = 0.5, and 150 is capped at
        // 80 and gives 1.
        const float v = std::clamp(std::abs(value) - limit * range, 0.0f, (1 - limit) * range);
        return sign * v / (1 - limit) / range;
    };
    return {one(d.x), one(d.y)};
}

void JoyPad::UpdateVirtualAxes(engine::Vector3 value) {
    UpdateStickAxes(value.x, value.y, useX, useY, horizontalVirtualAxis.get(), verticalVirtualAxis.get());
}

}  // namespace game::camera_controls
