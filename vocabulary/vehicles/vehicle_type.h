#pragma once

namespace game::vehicles {

enum class VehicleType {
    None = -1,
    Car = 0,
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
