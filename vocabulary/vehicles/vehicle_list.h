/*
 * Gives each vehicle model a fixed number and a name, the name being found through the engine's
 * enum naming.
 */
#pragma once

#include <cstdint>
#include <utility>

#include "engine/json/enum_names.h"

namespace game::vehicles {

// The model identity of a vehicle; quest tasks compare it and the message log prints its name.
enum class VehicleList : int32_t {
    // Zero means no model, so a zero-initialized VehicleList is None. VehicleType differs: its
    // zero is Car and its None is -1.
    None = 0,
    F80Guard = 1,
    Pregunta = 2,
    Alpine = 3,
    SteelSnake = 4,
    ZBird = 5,
    Arancione = 6,
    SkyRay = 7,
    Cervo = 8,
    Bike = 9,
    MamasCar = 10,
    Jeep = 11,
    Van = 12,
    Universal = 13,
    Ambulance = 14,
    Police = 15,
    Helicopter = 16,
    MotoCrosser = 17,
    ShadowFighter = 18,
    RateSpacer = 19,
    Avalanche = 20,
    Longcarr = 21,
    Hammster = 22,
    Taxi = 23,
    Bigfoot = 24,
    Spider = 25,
    Steam = 26,
    Skull = 27,
    NimbusOver9K = 28,
    HoneyBadger = 29,
    // This name and the two after it also occur in VehicleType with other numbers: AtlasCar is 30
    // here and 9 there, HornetCar 31 and 10, MismatchPlane 32 and 11. A cast between the two enums
    // would give a wrong kind, so they have to be matched by member.
    AtlasCar = 30,
    HornetCar = 31,
    MismatchPlane = 32,
};

// The member's name, as the message log shows it ("" for a value outside the list).
const char* VehicleListName(VehicleList name);

}  // namespace game::vehicles

template <>
struct engine::EnumNames<game::vehicles::VehicleList> {
    // A dotted name that differs from the C++ scope game::vehicles, so moving or renaming the enum
    // does not change it.
    static constexpr const char* kTypeName = "Game.Vehicle.VehicleList";
    using V = game::vehicles::VehicleList;
    // Holds one pair for each of the 33 members. A member added above without a pair here has no
    // name to find, and VehicleListName would return "" for it.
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
