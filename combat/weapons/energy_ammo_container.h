#pragma once

#include "combat/weapons/joint_ammo_container.h"

namespace game::player {
class Player;
}

namespace game::combat {

// A reserve that is the player's stamina.
class EnergyAmmoContainer : public JointAmmoContainer {
public:
    using JointAmmoContainer::JointAmmoContainer;

    // The whole part of the stamina for the player's container, else the stored count.
    int32_t GetAmmoCount() const override;

    bool IsPlayer = false;
    // The body whose stamina the container reads.
    engine::Ref<player::Player> stamina;

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace game::combat
