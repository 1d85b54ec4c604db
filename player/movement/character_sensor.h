#pragma once

#include "engine/core/behaviour.h"

namespace game::player {

// On the player body's trigger: greetings of passers-by, nearby vehicles for the vehicle
// interactions, and metro entrances.
class CharacterSensor : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
};

}  // namespace game::player
