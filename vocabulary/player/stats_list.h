/*
 * Lists the player's stats and pairs each with its name, in a table shared by game code and the
 * engine's enum naming. As the names are storage keys, renaming a member in the table cuts it off
 * from levels saved under the old name.
 */
#pragma once

#include <utility>

#include "engine/json/enum_names.h"

namespace game::player {

// The player's upgradable stats; the member names are the stored keys of their levels.
enum class StatsList {
    // Lies below the real stats, which run without gaps from 0 to 21. A zero-initialized StatsList
    // is therefore Health, not none, so "no stat" has to be set explicitly.
    none = -1,
    Health = 0,
    HealthRegeneration = 1,
    Stamina = 2,
    StaminaRegeneration = 3,
    DrivingMaxSpeed = 4,
    CarAcceleration = 5,
    MeleeWeaponDamage = 6,
    MeleeWeaponAttackSpeed = 7,
    ScatterBullets = 8,
    SpecialWeaponDamage = 9,
    SpecialWeaponStaminaCost = 10,
    SuperFlySpeedMult = 11,
    SuperFlySprintStaminaCost = 12,
    ExplosionDamageMult = 13,
    ExplosionForceMult = 14,
    BulletsDefence = 15,
    EnergyDefence = 16,
    ExplosionsDefence = 17,
    SpecialStat1 = 18,
    SpecialStat2 = 19,
    SpecialStat3 = 20,
    // The highest value; an array indexed by stat needs 22 places, and none must be ruled out
    // before indexing, since it would give -1.
    Armor = 21,
};

// Every member with its name, in declaration order.
inline constexpr std::pair<StatsList, const char*> kStatsListNames[] = {
    {StatsList::none, "none"},
    {StatsList::Health, "Health"},
    {StatsList::HealthRegeneration, "HealthRegeneration"},
    {StatsList::Stamina, "Stamina"},
    {StatsList::StaminaRegeneration, "StaminaRegeneration"},
    {StatsList::DrivingMaxSpeed, "DrivingMaxSpeed"},
    {StatsList::CarAcceleration, "CarAcceleration"},
    {StatsList::MeleeWeaponDamage, "MeleeWeaponDamage"},
    {StatsList::MeleeWeaponAttackSpeed, "MeleeWeaponAttackSpeed"},
    {StatsList::ScatterBullets, "ScatterBullets"},
    {StatsList::SpecialWeaponDamage, "SpecialWeaponDamage"},
    {StatsList::SpecialWeaponStaminaCost, "SpecialWeaponStaminaCost"},
    {StatsList::SuperFlySpeedMult, "SuperFlySpeedMult"},
    {StatsList::SuperFlySprintStaminaCost, "SuperFlySprintStaminaCost"},
    {StatsList::ExplosionDamageMult, "ExplosionDamageMult"},
    {StatsList::ExplosionForceMult, "ExplosionForceMult"},
    {StatsList::BulletsDefence, "BulletsDefence"},
    {StatsList::EnergyDefence, "EnergyDefence"},
    {StatsList::ExplosionsDefence, "ExplosionsDefence"},
    {StatsList::SpecialStat1, "SpecialStat1"},
    {StatsList::SpecialStat2, "SpecialStat2"},
    {StatsList::SpecialStat3, "SpecialStat3"},
    {StatsList::Armor, "Armor"},
};

}  // namespace game::player

template <>
struct engine::EnumNames<game::player::StatsList> {
    // Bound by reference, so the array keeps its type and length and the pairs are not written out
    // a second time.
    static constexpr const auto& kNames = game::player::kStatsListNames;
};
