#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"

namespace game::vehicles {
class DrivableVehicle;
}

namespace game::player {

// Connects the player body to the city's vehicles. (So far whether and what the player drives
// and the set-up of the vehicle buttons; entry and exit come with them.)
class PlayerInteractionsManager : public engine::Behaviour {
public:
    explicit PlayerInteractionsManager(engine::GameObject& owner);

    // The manager set at creation, else the first one in the scene, else null.
    static PlayerInteractionsManager* Instance() { return engine::Instance<PlayerInteractionsManager>::Find(); }

    // A transformer body hides both vehicle buttons (the player manager calls it at creation).
    void Setup();

    // The player sits in a vehicle.
    bool inVehicle = false;
    // The chosen nearby vehicle, then the one entered, driven or last left.
    engine::Ref<vehicles::DrivableVehicle> LastDrivableVehicle;
    engine::Ref<engine::GameObject> GetInVehicleButton;
    engine::Ref<engine::GameObject> GetOutVehicleButton;

protected:
    void Awake() override;
};

}  // namespace game::player
