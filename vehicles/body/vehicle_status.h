#pragma once

#include "engine/core/ref.h"
#include "player/body/hit_entity.h"
#include "vehicles/body/drivable_vehicle.h"

namespace game::vehicles {

// The damageable part of a vehicle, on a child of the vehicle's root object.
class VehicleStatus : public player::HitEntity {
public:
    using HitEntity::HitEntity;

    // The drivable vehicle whose body explosions push (the root's, scene data).
    engine::Ref<DrivableVehicle> rootDrivableVehicle;
    // An armoured vehicle shields its driver.
    bool IsArmored = false;

    // The common set-up, always registered; the main collider looked up when unset.
    void Initialization(bool setUpHealth, bool registerInManager) override;

    // The hit box of the vehicle's driver (credited with collision damage), or none.
    player::HitEntity* GetVehicleDriver() const;

protected:
    // Each time the vehicle comes (back) into play: full health, alive, registered.
    void OnEnable() override;
};

}  // namespace game::vehicles
