#pragma once

#include "player/body/hit_entity.h"

namespace game::vehicles {

// The damageable part of a vehicle, on a child of the vehicle's root object.
class VehicleStatus : public player::HitEntity {
public:
    using HitEntity::HitEntity;

protected:
    // Each time the vehicle comes (back) into play: full health, alive, registered.
    void OnEnable() override;
};

}  // namespace game::vehicles
