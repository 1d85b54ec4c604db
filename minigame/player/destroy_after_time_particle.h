#pragma once

#include "engine/core/behaviour.h"

namespace game::minigame {

// An effect that removes itself timeToDestroy seconds after it appears.
class DestroyAfterTimeParticle : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    float timeToDestroy = 1;

protected:
    void Start() override;
};

}  // namespace game::minigame
