#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace game::combat {

class MeleeWeapon;
class Weapon;

// Names the parts of a robot hero model for the hero loader.
class TransformerPlayerCharacter : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    engine::Ref<engine::GameObject> weaponHolder;
    engine::Ref<MeleeWeapon> Unarmed;
    engine::Ref<Weapon> Laser;
    engine::Ref<engine::Transform> HookPlaceHolder;
};

}  // namespace game::combat
