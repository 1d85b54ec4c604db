/*
 * Declares a gun whose cartridge and reserve are the same figure, both read from the player's
 * stamina.
 */
#pragma once

#include <string>

#include "combat/weapons/ranged_weapon.h"

namespace game::combat {

// A gun that runs on the player's stamina and never reloads.
class EnergyAmmoRangedWeapon : public RangedWeapon {
public:
    using RangedWeapon::RangedWeapon;

    int AmmoInCartridgeCount() const override;
    // Sets only the stored count, which is not read while a player is set.
    void SetAmmoInCartridgeCount(int value) override { ammoInCartridgeCount = value; }
    int AmmoCount() override { return AmmoInCartridgeCount(); }
    std::string AmmoCountText() override { return std::to_string(AmmoInCartridgeCount()); }
    RangedAttackState GetRangedAttackState() override;
    void ChangeAmmo(int amount) override;
    void DeInit() override {}

    // Divides the stamina in the shot count, so it must stay above zero.
    float EnergyPerShot = 1;
};

}  // namespace game::combat
