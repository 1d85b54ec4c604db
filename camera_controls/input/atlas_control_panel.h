#pragma once

#include "camera_controls/input/get_out_button_panel.h"
#include "engine/core/event.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"

namespace engine {
class EventTrigger;
class Image;
}  // namespace engine

namespace game::camera_controls {

class ButtonHandler;

// The robot car form's panel: the button that turns the car back into the robot (through the
// rewarded-ad gate when it is not free) and the gun's reload indicator.
class AtlasControlPanel : public GetOutButtonPanel {
public:
    using GetOutButtonPanel::GetOutButtonPanel;

    // Raises "AtlasControlPanel is not initialized" when the scene has none.
    static AtlasControlPanel& Instance() {
        return engine::Instance<AtlasControlPanel>::Require("AtlasControlPanel is not initialized");
    }
    static AtlasControlPanel* InstanceOrNull() { return engine::Instance<AtlasControlPanel>::Get(); }
    static bool InstanceExists() { return engine::Instance<AtlasControlPanel>::Exists(); }

    void OnOpen() override { ScheduleGetOutButton(); }
    void OnClose() override { HideGetOutButton(); }
    // The transform trigger's press and release.
    void Press();
    void Release();

    engine::Ref<engine::Image> ReloadIndicator;
    engine::Ref<engine::Image> transformAdIcon;
    engine::Ref<engine::EventTrigger> transformToRobotEventTrigger;
    engine::Ref<ButtonHandler> transformToRobotButtonHandler;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription pressJoin_;
    engine::Subscription releaseJoin_;
    engine::Subscription turnOnJoin_;
    engine::Subscription turnOffJoin_;
};

}  // namespace game::camera_controls
