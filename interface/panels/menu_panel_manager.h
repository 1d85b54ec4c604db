#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Animator;
}

namespace game::interface {

// The in-game panel switcher: one panel shown at a time, each with a state machine whose
// "Open" flag plays its showing and hiding.
class MenuPanelManager : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // Closes the current panel and opens this one (nothing when it is the current one).
    void OpenPanel(engine::Animator* panel);
    engine::Animator* CurrentPanel() const { return currentPanelAnimator.Get(); }

    // The panel opened at the first frame when none is current.
    engine::Ref<engine::Animator> FirstOpen;
    engine::Ref<engine::Animator> currentPanelAnimator;

protected:
    void Start() override;
};

}  // namespace game::interface
