#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"

namespace game::player {

// Connects the player body to the city's vehicles (here: whether the player sits in one).
class PlayerInteractionsManager : public engine::Behaviour {
public:
    explicit PlayerInteractionsManager(engine::GameObject& owner);

    // The manager set at creation, else the first one in the scene, else null.
    static PlayerInteractionsManager* Instance() { return engine::Instance<PlayerInteractionsManager>::Find(); }

    // The player sits in a vehicle.
    bool inVehicle = false;

protected:
    void Awake() override;
};

}  // namespace game::player
