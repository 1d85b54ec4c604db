#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/time/time.h"

namespace game::core {

// Switches its object off a while after it was enabled.
class DelayedDisableObject : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    float Delay = 1;
    float delayTimer = 0;

protected:
    void OnEnable() override { delayTimer = Delay; }
    void Update() override {
        if (delayTimer > 0)
            delayTimer -= engine::Time::DeltaTime();
        else
            GetGameObject().SetActive(false);
    }
};

}  // namespace game::core
