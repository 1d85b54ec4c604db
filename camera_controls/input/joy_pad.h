#pragma once

#include <memory>
#include <optional>
#include <string>

#include "camera_controls/input/axis_option.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/input/virtual_axis.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/rect_transform.h"

namespace game::camera_controls {

// A stick and a pad in one (the aim pad under the fire control): a moving finger gives the
// pad delta, a resting one the thumb's offset from the base that trails it.
class JoyPad : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    explicit JoyPad(engine::GameObject& owner) : Behaviour(owner) {}

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    // A press; without pointer data it acts as a release.
    void Press(const engine::PointerEventData* data);
    // Thumb and base to their start, pointer forgotten, axes zero.
    void ResetJoyPad();
    // Only the two start positions.
    void ResetJoypadPosition();
    // The first-frame set-up: the reference of Absolute is the thumb's position.
    void Start() override;

    int MovementRange = 100;
    engine::Ref<engine::GameObject> Thumb;
    engine::Ref<engine::GameObject> Base;
    AxisOption AxesToUse = AxisOption::Both;
    std::string HorizontalAxisName = "Horizontal";
    std::string VerticalAxisName = "Vertical";
    ControlStyle PadControlStyle = ControlStyle::Swipe;
    bool UseJoy = true;
    float JoySensitivity = 1;
    // The dead zone as a fraction of the range.
    float JoySensitivityLimit = 0;
    float Multipler = 1;
    bool UsePad = true;

    bool Dragging() const { return dragging; }
    engine::Vector3 PointerDelta() const { return pointerDelta; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    engine::Vector2 StickValue(engine::Vector3 d) const;
    void UpdateVirtualAxes(engine::Vector3 value);

    bool useX = true;
    bool useY = true;
    std::unique_ptr<engine::VirtualAxis> horizontalVirtualAxis;
    std::unique_ptr<engine::VirtualAxis> verticalVirtualAxis;
    engine::Ref<engine::RectTransform> thumbRectTransform;
    engine::Ref<engine::RectTransform> baseRectTransform;
    engine::Vector3 onDownPosition{0, 0, 0};
    engine::Vector3 pointerDelta{0, 0, 0};
    engine::Vector3 previousTouchPos{0, 0, 0};
    engine::Vector3 thumbStartPosition{0, 0, 0};
    engine::Vector3 baseStartPosition{0, 0, 0};
    bool startPositionsTaken = false;
    bool dragging = false;
    std::optional<int> pointerData;
    float maxScreenSide = 0;
};

}  // namespace game::camera_controls
