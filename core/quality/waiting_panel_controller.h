#pragma once

#include <functional>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/routines/routine.h"

namespace game::core {

// A short waiting panel shown while a quality change settles.
class WaitingPanelController : public engine::Behaviour {
public:
    using Behaviour::Behaviour;
    ~WaitingPanelController() override;

    // The registered controller, else the first in the scenes; null when there is none.
    static WaitingPanelController* Instance();

    // Shows the panel, runs the callback 2 s (real time) later and hides the panel 1 s after.
    void StartWaiting(std::function<void()> callback);

    engine::Ref<engine::GameObject> PanelWaiting;

protected:
    void Awake() override { instance = this; }

private:
    engine::Routine Waiting(std::function<void()> callback);

    static inline WaitingPanelController* instance = nullptr;
};

}  // namespace game::core
