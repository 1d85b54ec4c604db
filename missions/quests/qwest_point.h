#pragma once

#include "engine/core/behaviour.h"

namespace game::missions {

class BaseTask;

// A place the player must reach on foot; it reports to its task once and goes back to the pool.
class QwestPoint : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    BaseTask* Task = nullptr;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game::missions
