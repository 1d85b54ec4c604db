#pragma once

#include <memory>

#include "engine/core/behaviour.h"

namespace game::missions {

class SelectPlayerTransformDecision;

// On the player: tells the bosses' shared player decision where the player is.
class PlayerTransformTracker : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    std::shared_ptr<SelectPlayerTransformDecision> decision;

protected:
    void OnEnable() override;
};

}  // namespace game::missions
