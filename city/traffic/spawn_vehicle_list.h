#pragma once

#include <memory>

#include "city/traffic/car_list.h"
#include "engine/scenes/prefabs.h"

namespace game::city {

// A data asset pairing a car list with the driver template put into each of its cars.
struct SpawnVehicleList {
    engine::Prefab m_AutoPilotPrefab;
    std::shared_ptr<const CarList> m_VehicleList;
};

}  // namespace game::city
