#pragma once

#include "engine/core/behaviour.h"

namespace game::missions {

class Qwest;

// Stands at a waiting quest's start position and starts it when the player walks in.
class QwestStart : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // Cleared when the point goes back to the pool.
    missions::Qwest* Qwest = nullptr;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game::missions
