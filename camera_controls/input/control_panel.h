#pragma once

#include "camera_controls/input/controls_type.h"
#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace game::camera_controls {

// The base of the on-screen control panels: the kind it serves; each opens and closes its
// own widgets.
class ControlPanel : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    virtual void OnOpen() {}
    virtual void OnClose() {}
    camera_controls::ControlsType GetPanelType() const { return ControlsType; }
    // The panel's state machine, on its own object (found on first use).
    engine::Animator* GetPanelAnimator() {
        if (!panelAnimator) panelAnimator.Reset(GetGameObject().GetComponent<engine::Animator>());
        return panelAnimator.Get();
    }

    camera_controls::ControlsType ControlsType = camera_controls::ControlsType::None;
    engine::Ref<engine::Animator> panelAnimator;
};

// A panel inside another panel; never registered as a top-level panel.
class SubPanel : public ControlPanel {
public:
    using ControlPanel::ControlPanel;
};

}  // namespace game::camera_controls
