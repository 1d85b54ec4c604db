#pragma once

#include "camera_controls/input/get_out_button_panel.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"

namespace engine {
class Image;
}

namespace game::camera_controls {

// The tank's panel; the tank gun shows its reload on ReloadIndicator.
class TankControlPanel : public GetOutButtonPanel {
public:
    using GetOutButtonPanel::GetOutButtonPanel;

    // The panel created in the scene; raises "TankControlPanel is not initialized" without one.
    static TankControlPanel& Instance() {
        return engine::Instance<TankControlPanel>::Require("TankControlPanel is not initialized");
    }
    static TankControlPanel* InstanceOrNull() { return engine::Instance<TankControlPanel>::Get(); }
    static bool InstanceExists() { return engine::Instance<TankControlPanel>::Exists(); }

    void OnOpen() override { ScheduleGetOutButton(); }
    void OnClose() override { HideGetOutButton(); }

    engine::Ref<engine::Image> ReloadIndicator;

protected:
    void Awake() override { engine::Instance<TankControlPanel>::Claim(*this); }
};

}  // namespace game::camera_controls
