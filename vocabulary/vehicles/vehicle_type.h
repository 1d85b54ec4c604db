/*
 * Sorts vehicles by kind, where VehicleList tells the single models apart, and names the kinds for
 * the engine.
 */
#pragma once

#include <utility>

#include "engine/json/enum_names.h"

namespace game::vehicles {

enum class VehicleType {
    // Only None is negative; a zero-initialized VehicleType is Car.
    None = -1,
    Car = 0,
    // Sits among the real kinds, so a loop over 0 to 11 meets it as well.
    Any = 1,
    Motorbike = 2,
    Bicycle = 3,
    Tank = 4,
    Copter = 5,
    Boat = 6,
    Plane = 7,
    Mech = 8,
    AtlasCar = 9,
    HornetCar = 10,
    MismatchPlane = 11,
};

}  // namespace game::vehicles

template <>
struct engine::EnumNames<game::vehicles::VehicleType> {
    static constexpr const char* kTypeName = "Game.Vehicle.VehicleType";
    using V = game::vehicles::VehicleType;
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
