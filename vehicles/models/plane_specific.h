#pragma once

#include "vehicles/body/vehicle_specific.h"

namespace game::vehicles {

// A plane model's record: nothing beyond the common one.
class PlaneSpecific : public VehicleSpecific {
public:
    using VehicleSpecific::VehicleSpecific;
};

}  // namespace game::vehicles
