#pragma once

#include <memory>
#include <optional>
#include <string>

#include "camera_controls/input/axis_option.h"
#include "engine/core/behaviour.h"
#include "engine/input/virtual_axis.h"
#include "engine/ui/event_handlers.h"

namespace game::camera_controls {

// The camera look pad: while a finger is down, each frame turns its motion into the two
// named axes (by default the motion since the previous frame over the larger screen side).
class TouchPad : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    explicit TouchPad(engine::GameObject& owner) : Behaviour(owner) {}

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

    AxisOption AxesToUse = AxisOption::Both;
    float Sensitivity = 1;
    ControlStyle ControlType = ControlStyle::Look;
    std::string HorizontalAxisName = "Horizontal";
    std::string VerticalAxisName = "Vertical";

    bool Dragging() const { return dragging; }
    engine::Vector3 PointerDelta() const { return pointerDelta; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void UpdateVirtualAxes(engine::Vector3 value);

    bool useX = true;
    bool useY = true;
    std::unique_ptr<engine::VirtualAxis> horizontalVirtualAxis;
    std::unique_ptr<engine::VirtualAxis> verticalVirtualAxis;
    bool dragging = false;
    // The id of the pressing pointer.
    std::optional<int> pointerData;
    engine::Vector3 onDownPosition{0, 0, 0};
    engine::Vector3 previousTouchPos{0, 0, 0};
    engine::Vector3 pointerDelta{0, 0, 0};
    float maxScreenSide = 0;
    engine::Vector3 lastInput{0, 0, 0};
};

}  // namespace game::camera_controls
