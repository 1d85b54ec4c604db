#pragma once

#include <memory>
#include <string>

#include "camera_controls/input/axis_option.h"
#include "camera_controls/input/response_curve.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/input/virtual_axis.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/rect_transform.h"

namespace game::camera_controls {

// The movement stick: the thumb follows the finger inside a circle of MovementRange around
// the base; the offset, clamped to the square and scaled to -1..1 through the response
// curve, goes to the two named axes. Updates only on pointer events.
class Joystick : public engine::Behaviour,
                 public engine::IPointerDownHandler,
                 public engine::IDragHandler,
                 public engine::IPointerUpHandler,
                 public engine::IEndDragHandler {
public:
    explicit Joystick(engine::GameObject& owner) : Behaviour(owner) {}

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;
    // Thumb and base back to their start, axes to zero.
    void ResetJoyStick();

    bool DebugLog = false;
    int MovementRange = 100;
    engine::Ref<engine::GameObject> Thumb;
    engine::Ref<engine::GameObject> Base;
    bool StaticPosition = false;
    ResponseCurve InputModefaer;
    AxisOption axesToUse = AxisOption::Both;
    std::string horizontalAxisName = "Horizontal";
    std::string verticalAxisName = "Vertical";

    // Axes of this stick while it is enabled.
    const engine::VirtualAxis* HorizontalVirtualAxis() const { return horizontalVirtualAxis.get(); }
    const engine::VirtualAxis* VerticalVirtualAxis() const { return verticalVirtualAxis.get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

private:
    engine::Vector3 ComputeInput(engine::Vector2 finger);
    void UpdateVirtualAxes(engine::Vector3 input);
    void CreateVirtualAxes();
    void RemoveVirtualAxes();
    void RestorePositions();

    bool useX = true;
    bool useY = true;
    std::unique_ptr<engine::VirtualAxis> horizontalVirtualAxis;
    std::unique_ptr<engine::VirtualAxis> verticalVirtualAxis;
    engine::Ref<engine::RectTransform> thumbRectTransform;
    engine::Ref<engine::RectTransform> baseRectTransform;
    engine::Vector3 thumbStartPosition{0, 0, 0};
    engine::Vector3 baseStartPosition{0, 0, 0};
};

}  // namespace game::camera_controls
