#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace game::combat {
class PlayerSkillController;
class WeaponController;
}  // namespace game::combat

namespace game::player {

class AnimationController;
class Player;
class SurfaceSensor;

// Initialises the parts of a hero body in their fixed order: animation controller, weapon
// controller, skill controller, the body, the surface sensor.
class PlayerInitializer : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // Looks up the parts not set, then runs each one's set-up.
    void Initialize();

    engine::Ref<AnimationController> PlayerAm;
    engine::Ref<combat::WeaponController> PlayerWc;
    engine::Ref<Player> PlayerStatus;
    engine::Ref<player::SurfaceSensor> WaterSensor;
    engine::Ref<combat::PlayerSkillController> SkillController;
};

}  // namespace game::player
