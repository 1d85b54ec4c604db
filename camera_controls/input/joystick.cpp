/*
 * Turns pointer events on the stick into values on two virtual axes. Awake stores where the thumb
 * and base rest, and every reset puts them back there. A touch or drag goes through ComputeInput,
 * which moves the thumb and returns a clamped offset, then through UpdateVirtualAxes, which scales
 * and shapes that offset and hands it to the axes. The axes are created in OnEnable and dropped in
 * OnDisable.
 */
#include "camera_controls/input/joystick.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace game::camera_controls {
namespace {

// Syncs the rect before reading, so ComputeInput gets a local position taken after its own
// world-space move of the thumb.
engine::Vector3 LocalOf(engine::RectTransform& rect) {
    rect.Sync();
    return rect.GetTransform().LocalPosition();
}

}  // namespace

// The rest positions must be read before any touch moves the rects, because RestorePositions has
// no other source for them. Thumb and Base are each optional here.
void Joystick::Awake() {
    if (Thumb) thumbRectTransform = &engine::RectTransform::Of(*Thumb);
    if (Base) baseRectTransform = &engine::RectTransform::Of(*Base);
    if (thumbRectTransform) {
        const engine::Vector2 p = thumbRectTransform->AnchoredPosition();
        thumbStartPosition = {p.x, p.y, 0};
    }
    if (baseRectTransform) {
        const engine::Vector2 p = baseRectTransform->AnchoredPosition();
        baseStartPosition = {p.x, p.y, 0};
    }
}

void Joystick::OnEnable() {
    CreateVirtualAxes();
    RestorePositions();
}

void Joystick::OnDisable() {
    // Zeroing comes before RemoveVirtualAxes, which empties the pointers this update passes on.
    UpdateVirtualAxes({0, 0, 0});
    RestorePositions();
    RemoveVirtualAxes();
}

// The flag is ignored, so both pausing and resuming recentre the stick and a held one does not
// stay deflected.
void Joystick::OnApplicationPause(bool) {
    ResetJoyStick();
}

void Joystick::OnPointerDown(engine::PointerEventData& data) {
    if (StaticPosition) {
        UpdateVirtualAxes(ComputeInput(data.position));
        return;
    }
    // The stick jumps to where the finger lands; the axes wait for the drag.
    const engine::Vector3 at{data.position.x, data.position.y, 0};
    // Both rects get the same point, so the following drag is measured from the touch and not from
    // the resting place.
    if (thumbRectTransform) thumbRectTransform->GetTransform().SetPosition(at);
    if (baseRectTransform) baseRectTransform->GetTransform().SetPosition(at);
}

void Joystick::OnDrag(engine::PointerEventData& data) {
    UpdateVirtualAxes(ComputeInput(data.position));
}

void Joystick::OnPointerUp(engine::PointerEventData&) {
    ResetJoyStick();
}

// Does the same as OnPointerUp; when one gesture raises both, the second reset only writes the
// same values again.
void Joystick::OnEndDrag(engine::PointerEventData&) {
    ResetJoyStick();
}

void Joystick::ResetJoyStick() {
    RestorePositions();
    UpdateVirtualAxes({0, 0, 0});
}

engine::Vector3 Joystick::ComputeInput(engine::Vector2 finger) {
    if (!thumbRectTransform || !baseRectTransform) return {0, 0, 0};
    engine::Transform& thumb = thumbRectTransform->GetTransform();
    const engine::Vector3 baseWorld = baseRectTransform->GetTransform().Position();
    // An axis not in use keeps the base's coordinate, so the finger cannot pull the thumb that
    // way.
    thumb.SetPosition({useX ? finger.x : baseWorld.x, useY ? finger.y : baseWorld.y, 0});

    const engine::Vector3 baseLocal = LocalOf(*baseRectTransform);
    // The offset is a difference of local positions, so MovementRange is in local units rather
    // than screen pixels, and thumb and base need the same parent space.
    engine::Vector3 d = LocalOf(*thumbRectTransform) - baseLocal;
    const float range = static_cast<float>(MovementRange);
    // The value is clamped to the square, the thumb drawn on the circle.
    const engine::Vector3 input{std::clamp(d.x, -range, range), std::clamp(d.y, -range, range), 0};
    // With range 100 and d (120, 90), input is (100, 90), while the length of 150 puts the thumb
    // at (80, 60). Normalizing only beyond the range also keeps a zero vector out of it.
    if (glm::length(d) > range) d = glm::normalize(d) * range;
    thumb.SetLocalPosition(baseLocal + d);
    return input;
}

void Joystick::UpdateVirtualAxes(engine::Vector3 input) {
    // A zero range would divide by zero, so 1 stands in; ComputeInput has then already clamped the
    // input to zero.
    const float range = MovementRange != 0 ? static_cast<float>(MovementRange) : 1.0f;
    engine::Vector3 value = input / range;
    // The curve sees only the magnitude and the sign is put back after, so one curve over 0..1
    // serves both directions: -50 of 100 becomes -0.5, is looked up at 0.5 and made negative
    // again. The curve must give 0 at 0 for a released stick to read zero.
    value.x = (value.x >= 0 ? 1.0f : -1.0f) * InputModefaer.Evaluate(std::abs(value.x));
    value.y = (value.y >= 0 ? 1.0f : -1.0f) * InputModefaer.Evaluate(std::abs(value.y));
    if (DebugLog && engine::Log::ShowDebugs()) {
        engine::Log::Infof("{:.3f} {:.3f} -> {:.3f} {:.3f} -> {:.3f} {:.3f}", input.x, input.y, input.x / range,
                           input.y / range, value.x, value.y);
    }
    UpdateStickAxes(value.x, value.y, useX, useY, horizontalVirtualAxis.get(), verticalVirtualAxis.get());
}

void Joystick::CreateVirtualAxes() {
    CreateStickAxes(axesToUse, horizontalAxisName, verticalAxisName, useX, useY, horizontalVirtualAxis,
                    verticalVirtualAxis);
}

// Each axis is removed before its owner lets go of it. Afterwards the public getters return null
// until the next OnEnable.
void Joystick::RemoveVirtualAxes() {
    if (horizontalVirtualAxis) horizontalVirtualAxis->Remove();
    if (verticalVirtualAxis) verticalVirtualAxis->Remove();
    horizontalVirtualAxis.reset();
    verticalVirtualAxis.reset();
}

void Joystick::RestorePositions() {
    if (thumbRectTransform) thumbRectTransform->SetAnchoredPosition({thumbStartPosition.x, thumbStartPosition.y});
    if (baseRectTransform) baseRectTransform->SetAnchoredPosition({baseStartPosition.x, baseStartPosition.y});
}

}  // namespace game::camera_controls
