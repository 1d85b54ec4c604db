/*
 * Numbers the weapon kinds and pairs each with its name, then offers the pairs to the engine
 * through the EnumNames specialisation at the end. The enum and the table are separate lists that
 * the compiler does not compare, so a new kind has to be entered in both.
 */
#pragma once

#include <utility>

#include "engine/json/enum_names.h"

namespace game::items_shop {

// The catalogue identity of a weapon kind.
enum class WeaponNameList {
    // Each value is written out, so inserting a member does not shift the others.
    SuperKick = -11,
    Ability = -10,
    Any = -2,
    None = -1,
    // Zero is a real kind, so a zeroed value reads as Fists; the absence of a weapon has to be set
    // explicitly as None.
    Fists = 0,
    Baton = 1,
    Bat = 2,
    SmallKnife = 3,
    Crowbar = 4,
    GolfClub = 5,
    Knife = 6,
    Axe = 7,
    Glock = 8,
    Magnum = 9,
    DesertEagle = 10,
    Ak74 = 11,
    M4A1 = 12,
    PKM = 13,
    Shotgun = 14,
    ShortShotgun = 15,
    SPAS = 16,
    Uzi = 17,
    Launcher = 18,
    Blaster = 19,
    Lasergun = 20,
    Railgun = 21,
    FLASH = 22,
    RPG = 23,
    Minigun = 24,
    PlasmaBlades = 25,
    // The values from Fists to here run from 0 to 26 without a gap.
    Skill = 26,
};

// Every member with its name, in declaration order.
inline constexpr std::pair<WeaponNameList, const char*> kWeaponNameListNames[] = {
    {WeaponNameList::SuperKick, "SuperKick"},
    {WeaponNameList::Ability, "Ability"},
    {WeaponNameList::Any, "Any"},
    {WeaponNameList::None, "None"},
    {WeaponNameList::Fists, "Fists"},
    {WeaponNameList::Baton, "Baton"},
    {WeaponNameList::Bat, "Bat"},
    {WeaponNameList::SmallKnife, "SmallKnife"},
    {WeaponNameList::Crowbar, "Crowbar"},
    {WeaponNameList::GolfClub, "GolfClub"},
    {WeaponNameList::Knife, "Knife"},
    {WeaponNameList::Axe, "Axe"},
    {WeaponNameList::Glock, "Glock"},
    {WeaponNameList::Magnum, "Magnum"},
    {WeaponNameList::DesertEagle, "DesertEagle"},
    {WeaponNameList::Ak74, "Ak74"},
    {WeaponNameList::M4A1, "M4A1"},
    {WeaponNameList::PKM, "PKM"},
    {WeaponNameList::Shotgun, "Shotgun"},
    {WeaponNameList::ShortShotgun, "ShortShotgun"},
    {WeaponNameList::SPAS, "SPAS"},
    {WeaponNameList::Uzi, "Uzi"},
    {WeaponNameList::Launcher, "Launcher"},
    {WeaponNameList::Blaster, "Blaster"},
    {WeaponNameList::Lasergun, "Lasergun"},
    {WeaponNameList::Railgun, "Railgun"},
    {WeaponNameList::FLASH, "FLASH"},
    {WeaponNameList::RPG, "RPG"},
    {WeaponNameList::Minigun, "Minigun"},
    {WeaponNameList::PlasmaBlades, "PlasmaBlades"},
    {WeaponNameList::Skill, "Skill"},
};

}  // namespace game::items_shop

// Has to be seen before the first use of EnumNames for this enum, hence its place beside the
// enum's definition.
template <>
struct engine::EnumNames<game::items_shop::WeaponNameList> {
    // A plain string, independent of the C++ namespace: renaming or moving the enum does not
    // change it.
    static constexpr const char* kTypeName = "Game.Items.WeaponNameList";
    // Bound as a reference to the array, so the number of pairs stays part of the type.
    static constexpr const auto& kNames = game::items_shop::kWeaponNameListNames;
};
