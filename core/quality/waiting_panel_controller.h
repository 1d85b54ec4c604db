#pragma once

#include <functional>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"
#include "engine/routines/routine.h"

namespace game::core {

// A short waiting panel shown while a quality change settles.
class WaitingPanelController : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // The registered controller, else the first in the scenes; null when there is none.
    static WaitingPanelController* Instance() { return engine::Instance<WaitingPanelController>::Find(); }
    static WaitingPanelController* InstanceOrNull() { return engine::Instance<WaitingPanelController>::Get(); }
    static bool InstanceExists() { return engine::Instance<WaitingPanelController>::Exists(); }

    // Shows the panel, runs the callback 2 s (real time) later and hides the panel 1 s after.
    void StartWaiting(std::function<void()> callback);

    engine::Ref<engine::GameObject> PanelWaiting;

protected:
    void Awake() override { engine::Instance<WaitingPanelController>::Claim(*this); }

private:
    engine::Routine Waiting(std::function<void()> callback);
};

}  // namespace game::core
