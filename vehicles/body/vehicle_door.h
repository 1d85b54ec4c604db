/*
 * Names a vehicle's two doors, with their numeric values fixed explicitly.
 */
#pragma once

namespace game::vehicles {

enum class VehicleDoor { LeftDoor = 0, RightDoor = 1 };

}  // namespace game::vehicles
