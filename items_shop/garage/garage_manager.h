#pragma once

#include "engine/core/behaviour.h"

namespace game::items_shop {

// Keeps the player's garage vehicle (its respawner and sensor come with the garage itself).
class GarageManager : public engine::Behaviour {
public:
    static constexpr const char* VehicleKey = "MainVehicle";

    using Behaviour::Behaviour;

    // Forgets the stored garage vehicle (the progress reset).
    static void ClearGarageInfo();
};

}  // namespace game::items_shop
