#pragma once

#include "camera_controls/input/control_panel.h"
#include "engine/core/ref.h"

namespace game::camera_controls {

// A vehicle panel whose get-out button shows only after the get-in animation: opening
// schedules it (the delayed call "DefferedGetOutButtonActivate"), closing hides it at once.
class GetOutButtonPanel : public ControlPanel {
public:
    explicit GetOutButtonPanel(engine::GameObject& owner) : ControlPanel(owner) {
        SetMethod("DefferedGetOutButtonActivate", [this] { DefferedGetOutButtonActivate(); });
    }

    void DefferedGetOutButtonActivate() {
        if (engine::GameObject* button = GetOutButton.Get()) button->SetActive(true);
    }

    engine::Ref<engine::GameObject> GetOutButton;
    // Seconds of the get-in animation.
    float GetInAnimationLength = 1;

protected:
    void ScheduleGetOutButton() { ScheduleGetOutButton(GetInAnimationLength); }
    void ScheduleGetOutButton(float delay) {
        CancelInvoke("DefferedGetOutButtonActivate");
        Invoke("DefferedGetOutButtonActivate", delay);
    }
    void HideGetOutButton() {
        // A showing still pending would bring the button back on a closed panel.
        CancelInvoke("DefferedGetOutButtonActivate");
        if (engine::GameObject* button = GetOutButton.Get()) button->SetActive(false);
    }
};

}  // namespace game::camera_controls
