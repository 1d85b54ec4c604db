#include "city/traffic/traffic_manager.h"

#include "core/pools/pool_manager.h"
#include "engine/core/game_object.h"
#include "vehicles/body/drivable_vehicle.h"

namespace game::city {

void TrafficManager::TrafficVehicleOutOfRange(vehicles::DrivableVehicle* vehicle, TrafficDriver*) {
    if (vehicle == nullptr) return;
    if (core::PoolManager* pools = core::PoolManager::Instance()) pools->ReturnToPool(&vehicle->GetGameObject());
}

}  // namespace game::city
