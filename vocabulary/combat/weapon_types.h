#pragma once

#include <cstdint>
#include <utility>

#include "engine/json/enum_names.h"

namespace game::combat {

// The kind of slot a weapon goes into.
enum class WeaponSlotTypes : int32_t {
    None = -1,
    Melee = 0,
    Additional = 1,
    Main = 2,
    Heavy = 3,
    Universal = 4,
    LaserEyes = 5
};

enum class WeaponTypes : int32_t {
    None = -1,
    Melee = 0,
    Pistol = 1,
    Rifle = 2,
    Heavy = 3,
    Shotgun = 4,
    SMG = 5,
    LaserEyes = 6
};

enum class WeaponArchetype : int32_t { Ranged = 0, Grenade = 1, Melee = 2 };

// The animation family of a gun.
enum class RangedWeaponType : int32_t {
    None = -1,
    Pistol = 0,
    Revolver = 1,
    Shotgun = 2,
    SemiRiffle = 3,
    AssaultRifle = 4,
    Launcher = 5,
    Lasergun = 6,
    RocketLauncher = 7,
    Minigun = 8,
    FireEyes = 9,
    FireHand = 10,
};

// What a gun can do now.
enum class RangedAttackState : int32_t { None = -1, Idle = 0, Shoot = 1, Recharge = 2, ShootInFriendly = 3 };

// The melee animations; the value is the animator's "Melee" integer.
enum class MeleeAttackState : int32_t {
    None = -2,
    Idle = -1,
    PunchLeft1 = 0,
    PunchLeft2 = 1,
    PunchLeft3 = 2,
    PunchRight1 = 3,
    PunchRight2 = 4,
    PunchRight3 = 5,
    PunchRight4 = 6,
    StabRight1 = 20,
    StabRight2 = 21,
    StabRight3 = 22,
    DoubleArmHit1 = 30,
    DoubleArmHit2 = 31,
    DoubleArmHit3 = 32,
    BattleAxeHit1 = 40,
    BattleAxeHit2 = 41,
    LowKickLeft1 = 100,
    LowKickRight1 = 101,
    HighKickLeft1 = 102,
    HighKickRight1 = 103,
    HighKickRight2 = 104,
    HighKick360Right1 = 105,
    GroundSmash = 125,
};

// The animation family of a melee weapon (the animator's "MeleeWeaponType").
enum class MeleeWeaponType : int32_t { Hand = 0, Knife = 1, DoubleHand = 2, BattleAxe = 3 };

// The ammunition a gun uses; the names double as the names of containers made at run time.
enum class AmmoTypes : int32_t {
    None = -1,
    mm9 = 0,
    Magnum357 = 1,
    NATO556mm = 2,
    mm762 = 3,
    cal12 = 4,
    Rocket = 5,
    HomingRocket = 6,
    Grenade = 7,
    Battery = 8,
    HVBattery = 9,
    LaserEyes = 10,
};

inline constexpr std::pair<AmmoTypes, const char*> kAmmoTypesNames[] = {
    {AmmoTypes::None, "None"},           {AmmoTypes::mm9, "mm9"},
    {AmmoTypes::Magnum357, "Magnum357"}, {AmmoTypes::NATO556mm, "NATO556mm"},
    {AmmoTypes::mm762, "mm762"},         {AmmoTypes::cal12, "cal12"},
    {AmmoTypes::Rocket, "Rocket"},       {AmmoTypes::HomingRocket, "HomingRocket"},
    {AmmoTypes::Grenade, "Grenade"},     {AmmoTypes::Battery, "Battery"},
    {AmmoTypes::HVBattery, "HVBattery"}, {AmmoTypes::LaserEyes, "LaserEyes"},
};

// The enumeration name of an ammunition type ("mm9"), "None" for an unknown value.
const char* AmmoTypeName(AmmoTypes type);

// The muzzle flash of a shot.
enum class ShotSFXType : int32_t { None = -1, Gun = 0, Laser = 1, AlternativeLaser = 2 };

}  // namespace game::combat

template <>
struct engine::EnumNames<game::combat::AmmoTypes> {
    static constexpr const auto& kNames = game::combat::kAmmoTypesNames;
};
