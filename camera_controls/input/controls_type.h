#pragma once

#include <cstdint>

namespace game::camera_controls {

// The kinds of on-screen control panels.
enum class ControlsType : int32_t {
    None = 0,
    Any = 1,
    Character = 2,
    OnFoot = 3,
    OnFly = 4,
    Car = 5,
    Tank = 6,
    Moto = 7,
    Bike = 8,
    Boat = 9,
    Copter = 10,
    Plane = 11,
    Mech = 12,
    CarRobot = 13,
    PlaneRobot = 14,
};

}  // namespace game::camera_controls
