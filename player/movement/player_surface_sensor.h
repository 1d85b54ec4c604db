#pragma once

#include "engine/core/ref.h"
#include "player/movement/surface_sensor.h"

namespace game::core {
class UnderwaterEffect;
}

namespace game::player {

class Player;

// The player's surface sensor: also feeds the underwater screen effect and runs the drowning
// check while the hero sits in a vehicle.
class PlayerSurfaceSensor : public SurfaceSensor {
public:
    using SurfaceSensor::SurfaceSensor;

    engine::Ref<player::Player> player;
    engine::Ref<core::UnderwaterEffect> underwaterEffect;

protected:
    void Awake() override;
    void FixedUpdate() override;
};

}  // namespace game::player
