#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace game::player {

// Shows the level-up effect object when a level-up panel closes.
class OnLevelUpEffectEnabler : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // Shows the effect, unless the player sits in a vehicle.
    void Activate();

    engine::Ref<engine::GameObject> Effect;

protected:
    void Awake() override;
};

}  // namespace game::player
