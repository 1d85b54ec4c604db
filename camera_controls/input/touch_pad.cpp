/*
 * Feeds two virtual axes from the finger that pressed the pad. Enabling creates the axes, pressing
 * records the pointer's id, and Update then follows that pointer until release. Disabling removes
 * the axes by name before freeing them.
 */
#include "camera_controls/input/touch_pad.h"

#include <algorithm>

#include "camera_controls/input/pad_motion.h"
#include "engine/input/screen_state.h"
#include "engine/ui/event_system.h"

namespace game::camera_controls {

void TouchPad::OnEnable() {
    CreateStickAxes(AxesToUse, HorizontalAxisName, VerticalAxisName, useX, useY, horizontalVirtualAxis,
                    verticalVirtualAxis);
    const engine::ScreenState& screen = engine::ScreenState::Current();
    // Measured on enable and reused by each Update to scale the motion.
    maxScreenSide = static_cast<float>(std::max(screen.Width(), screen.Height()));
}

void TouchPad::OnDisable() {
    // The axes go with their last value; readers of the name then see it unregistered.
    if (horizontalVirtualAxis) horizontalVirtualAxis->Remove();
    if (verticalVirtualAxis) verticalVirtualAxis->Remove();
    horizontalVirtualAxis.reset();
    verticalVirtualAxis.reset();
}

void TouchPad::OnPointerDown(engine::PointerEventData& data) {
    pointerData = data.pointerId;
    dragging = true;
    // Starting both positions at the touch point keeps the first delta from spanning the gap since
    // the previous touch.
    if (ControlType != ControlStyle::Absolute) {
        onDownPosition = {data.position.x, data.position.y, 0};
        previousTouchPos = onDownPosition;
    }
}

void TouchPad::OnPointerUp(engine::PointerEventData&) {
    pointerData.reset();
    dragging = false;
    // Update writes nothing once dragging is false, so without this the axes would keep their last
    // motion.
    UpdateVirtualAxes({0, 0, 0});
}

void TouchPad::Update() {
    if (!dragging) return;
    // If the event system loses the pointer mid-drag, the last position read stands in, and the
    // default style sees no motion.
    engine::Vector3 input = lastInput;
    if (pointerData) {
        if (const engine::PointerEventData* pointer = engine::EventSystem::Current().GetPointer(*pointerData)) {
            input = {pointer->position.x, pointer->position.y, 0};
            lastInput = input;
        }
    }
    // In the default style, 20 pixels on a 2000-pixel side give 0.01 before Sensitivity. The
    // previous position must be updated after this call.
    pointerDelta = PadMotion::Delta(ControlType, input, onDownPosition, previousTouchPos, maxScreenSide);
    previousTouchPos = input;
    UpdateVirtualAxes(pointerDelta * Sensitivity);
}

void TouchPad::UpdateVirtualAxes(engine::Vector3 value) {
    UpdateStickAxes(value.x, value.y, useX, useY, horizontalVirtualAxis.get(), verticalVirtualAxis.get());
}

}  // namespace game::camera_controls
