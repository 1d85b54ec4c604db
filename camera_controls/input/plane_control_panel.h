#pragma once

#include "camera_controls/input/control_panel.h"
#include "engine/core/event.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"

namespace engine {
class EventTrigger;
class Image;
}  // namespace engine

namespace game::camera_controls {

class ButtonHandler;
class ControlButtonManager;
class JoyPad;
class Joystick;
class TouchPad;

// The robot plane form's panel: the button back to the robot, up and down on a button axis,
// the rocket trigger, and the gun's reload indicator.
class PlaneControlPanel : public ControlPanel {
public:
    using ControlPanel::ControlPanel;

    // Raises "PanelControlPanel is not initialized" when the scene has none.
    static PlaneControlPanel& Instance() {
        return engine::Instance<PlaneControlPanel>::Require("PanelControlPanel is not initialized");
    }
    static PlaneControlPanel* InstanceOrNull() { return engine::Instance<PlaneControlPanel>::Get(); }
    static bool InstanceExists() { return engine::Instance<PlaneControlPanel>::Exists(); }

    void Press();
    void Release();

    engine::Ref<ButtonHandler> buttonHandler;
    engine::Ref<engine::EventTrigger> transformToRobotEventTrigger;
    engine::Ref<Joystick> MoveJoystick;
    engine::Ref<ControlButtonManager> controlButtonManager;
    engine::Ref<engine::EventTrigger> verticalUpEventTrigger;
    engine::Ref<engine::EventTrigger> verticalDownEventTrigger;
    engine::Ref<JoyPad> AimJoypad;
    engine::Ref<TouchPad> RotatePad;
    engine::Ref<engine::Image> ReloadIndicator;
    engine::Ref<engine::Image> transformAdIcon;
    engine::Ref<engine::EventTrigger> fireRocketEventTrigger;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetVertical(float value);
    std::vector<engine::Subscription> joins_;
    engine::Subscription turnOnJoin_;
    engine::Subscription turnOffJoin_;
};

}  // namespace game::camera_controls
