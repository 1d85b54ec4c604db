/*
 * Gives five enumerations their DorvelEnum specialisation, each made of a tag with a full type
 * name and a table that pairs members with their text. It is constant data with no functions of
 * its own. Rows name the enumerator and not its number, so their order need not follow the numeric
 * values. Code that uses DorvelEnum on one of these types has to include this header before that
 * use, or the specialisation is not seen.
 */
#pragma once

// The names the quest text gives the enumerations its records carry.

#include <utility>

#include "core/persistence/dorvel_types.h"
#include "items_shop/items/weapon_name_list.h"
#include "missions/quests/qwest_pickup_type.h"
#include "vocabulary/city/faction.h"
#include "vocabulary/vehicles/vehicle_list.h"
#include "vocabulary/vehicles/vehicle_type.h"

namespace game::core {

// The specialisation has to stand in game::core, the namespace of the DorvelEnum template,
// although the enumeration itself belongs to the city code.
template <>
struct DorvelEnum<city::Faction> {
    static constexpr const char* kTag = "Game.Character.Faction";
    using F = city::Faction;
    // The array takes its size from its rows, so a new member needs just one more row; without it
    // the member has no text here. The text is a separate string, so renaming an enumerator leaves
    // the stored name as it was.
    static constexpr std::pair<F, const char*> kNames[] = {
        {F::NoneFaction, "NoneFaction"}, {F::Player, "Player"},
        {F::Civilian, "Civilian"},       {F::Gang, "Gang"},
        {F::Police, "Police"},           {F::Military, "Military"},
        {F::Rednecks, "Rednecks"},       {F::Mafia, "Mafia"},
        {F::Yakuza, "Yakuza"},           {F::Transformer, "Transformer"},
        {F::BossMafia, "BossMafia"},     {F::Toilet, "Toilet"},
    };
};

template <>
struct DorvelEnum<vehicles::VehicleType> {
    static constexpr const char* kTag = "Game.Vehicle.VehicleType";
    using V = vehicles::VehicleType;
    // AtlasCar, HornetCar and MismatchPlane are names in this table and in the vehicle list's
    // table too, so a name alone does not tell which enumeration it belongs to.
    static constexpr std::pair<V, const char*> kNames[] = {
        {V::None, "None"},
        {V::Car, "Car"},
        {V::Any, "Any"},
        {V::Motorbike, "Motorbike"},
        {V::Bicycle, "Bicycle"},
        {V::Tank, "Tank"},
        {V::Copter, "Copter"},
        {V::Boat, "Boat"},
        {V::Plane, "Plane"},
        {V::Mech, "Mech"},
        {V::AtlasCar, "AtlasCar"},
        {V::HornetCar, "HornetCar"},
        {V::MismatchPlane, "MismatchPlane"},
    };
};

template <>
struct DorvelEnum<vehicles::VehicleList> {
    static constexpr const char* kTag = "Game.Vehicle.VehicleList";
    using V = vehicles::VehicleList;
    // Police is the text of a vehicle here and of a faction above; the two are told apart by the
    // type being read, not by the word.
    static constexpr std::pair<V, const char*> kNames[] = {
        {V::None, "None"},
        {V::F80Guard, "F80Guard"},
        {V::Pregunta, "Pregunta"},
        {V::Alpine, "Alpine"},
        {V::SteelSnake, "SteelSnake"},
        {V::ZBird, "ZBird"},
        {V::Arancione, "Arancione"},
        {V::SkyRay, "SkyRay"},
        {V::Cervo, "Cervo"},
        {V::Bike, "Bike"},
        {V::MamasCar, "MamasCar"},
        {V::Jeep, "Jeep"},
        {V::Van, "Van"},
        {V::Universal, "Universal"},
        {V::Ambulance, "Ambulance"},
        {V::Police, "Police"},
        {V::Helicopter, "Helicopter"},
        {V::MotoCrosser, "MotoCrosser"},
        {V::ShadowFighter, "ShadowFighter"},
        {V::RateSpacer, "RateSpacer"},
        {V::Avalanche, "Avalanche"},
        {V::Longcarr, "Longcarr"},
        {V::Hammster, "Hammster"},
        {V::Taxi, "Taxi"},
        {V::Bigfoot, "Bigfoot"},
        {V::Spider, "Spider"},
        {V::Steam, "Steam"},
        {V::Skull, "Skull"},
        {V::NimbusOver9K, "NimbusOver9K"},
        {V::HoneyBadger, "HoneyBadger"},
        {V::AtlasCar, "AtlasCar"},
        {V::HornetCar, "HornetCar"},
        {V::MismatchPlane, "MismatchPlane"},
    };
};

template <>
struct DorvelEnum<items_shop::WeaponNameList> {
    static constexpr const char* kTag = "Game.Items.WeaponNameList";
    // Refers to the weapon list's own table instead of copying it, so a row added there appears
    // here as well. The table must stay an object of static storage for this constant reference to
    // compile.
    static constexpr const auto& kNames = items_shop::kWeaponNameListNames;
};

template <>
struct DorvelEnum<missions::QwestPickupType> {
    static constexpr const char* kTag = "Game.GlobalComponent.Qwest.QwestPickupType";
    using Q = missions::QwestPickupType;
    // The same 17 pairs stand in the engine::EnumNames table beside the enumeration. A new item
    // kind needs a row in both.
    static constexpr std::pair<Q, const char*> kNames[] = {
        {Q::Phone, "Phone"},         {Q::Drug, "Drug"},
        {Q::Alcohol, "Alcohol"},     {Q::Ball, "Ball"},
        {Q::Book, "Book"},           {Q::CameraItem, "CameraItem"},
        {Q::Case, "Case"},           {Q::Cigars, "Cigars"},
        {Q::CrossItem, "CrossItem"}, {Q::DocumentsFolder, "DocumentsFolder"},
        {Q::Dynamics, "Dynamics"},   {Q::FlashCard, "FlashCard"},
        {Q::Hamster, "Hamster"},     {Q::KeyCard, "KeyCard"},
        {Q::Nipple, "Nipple"},       {Q::Note_book, "Note_book"},
        {Q::Paper, "Paper"},
    };
};

}  // namespace game::core
