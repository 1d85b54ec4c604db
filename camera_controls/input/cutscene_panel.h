#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"

namespace engine {
class Animator;
}

namespace game::interface {
class MenuPanelManager;
}

namespace game::camera_controls {

// The HUD panel shown during a cut-scene, opened and closed through the panel switcher.
class CutscenePanel : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    static CutscenePanel* Instance() { return engine::Instance<CutscenePanel>::Get(); }
    static CutscenePanel* InstanceOrNull() { return engine::Instance<CutscenePanel>::Get(); }
    static bool InstanceExists() { return engine::Instance<CutscenePanel>::Exists(); }

    // The switcher opens the cut-scene panel.
    void Open();
    // The switcher opens the panel to return to.
    void Close();

    engine::Ref<engine::Animator> CutsceneAnimator;
    engine::Ref<engine::Animator> mainAnimator;
    engine::Ref<interface::MenuPanelManager> MenuManager;

protected:
    void Awake() override { engine::Instance<CutscenePanel>::Claim(*this); }
};

}  // namespace game::camera_controls
