#pragma once

#include "combat/weapons/weapon.h"
#include "engine/routines/routine.h"

namespace game::combat {

// Firearms and energy weapons: a cartridge, reloading, and the state a carrier asks before it
// records an attack. (So far the state and the reload; shots come with the guns themselves.)
class RangedWeapon : public Weapon {
public:
    using Weapon::Weapon;

    // Ammunition in the cartridge.
    virtual int AmmoInCartridgeCount() const { return ammoInCartridgeCount; }
    virtual void SetAmmoInCartridgeCount(int value) { ammoInCartridgeCount = value; }
    bool IsCartridgeEmpty() const { return AmmoInCartridgeCount() <= 0; }
    // All the ammunition the gun has: the cartridge and the reserve.
    virtual int AmmoCount() const { return AmmoOutOfCartridgeCount + ammoInCartridgeCount; }
    // Cooldown, reload, ammunition: whether the gun can shoot now (an empty cartridge starts
    // its reload).
    virtual RangedAttackState GetRangedAttackState();
    // Starts the reload when one is possible and needed.
    void CheckRecharge();
    // Ends a reload at once: the cartridge fills from the reserve (or wholly, with infinite
    // ammunition).
    void RechargeFinish();

    combat::RangedWeaponType RangedWeaponType = combat::RangedWeaponType::Pistol;
    float RechargeDelay = 1;
    bool IsFiniteAmmo = true;
    bool IsRecharging = false;
    int AmmoCartridgeCapacity = 1;
    // The reserve when the gun has no ammunition container.
    int AmmoOutOfCartridgeCount = 0;
    int ammoInCartridgeCount = 0;
    // Stamina per shot; above 0 the gun runs on the player's stamina.
    float EnergyCost = 0;
    float LastGetStateTime = 0;
    float rechargeStartTime = 0;

protected:
    void OnDisable() override;

private:
    engine::Routine Recharge();
};

}  // namespace game::combat
