#pragma once

#include "player/body/hit_entity.h"

namespace game::city {

// The hit box of whoever drives a vehicle. (So far the box itself; its set-up comes with
// vehicle entry.)
class DriverStatus : public player::HitEntity {
public:
    using HitEntity::HitEntity;

    bool IsPlayer = false;
};

}  // namespace game::city
